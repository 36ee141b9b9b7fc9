// The state of a list box: its lines, top to bottom. A window may watch it to
// show the lines; tests read them directly.
#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace pagekit {

class ListBox {
  public:
    enum class Change {
        Reset,        // every line may have changed: read them all again
        InsertedTop,  // one line was inserted at index 0
        AddedBottom,  // one line was appended
        TopChanged,   // the text of line 0 grew
    };

    // Someone who shows the lines; told after every change.
    class View {
      public:
        virtual void ListChanged(const ListBox& box, Change change) = 0;

      protected:
        ~View() = default;
    };

    void ResetContent();
    void AddString(std::string text);
    void InsertAtTop(std::string text);
    // Adds `more` to the end of line 0 (making it, when there is no line), in
    // place: a line that grows a character at a time is not copied each time.
    void AppendToTop(std::string_view more);
    // Replaces all lines at once; a view hears one Reset.
    void Assign(const std::deque<std::string>& lines);

    int GetCount() const { return static_cast<int>(m_lines.size()); }
    const std::string& GetText(int index) const { return m_lines.at(static_cast<size_t>(index)); }
    const std::deque<std::string>& Lines() const { return m_lines; }

    void SetView(View* view) { m_view = view; }
    // How many changes the lines have had: a reader that keeps the count it
    // last saw knows, without reading a line, whether any changed.
    unsigned Changes() const { return m_changes; }

  private:
    void Notify(Change change);

    std::deque<std::string> m_lines;
    View* m_view = nullptr;
    unsigned m_changes = 0;
};

}  // namespace pagekit
