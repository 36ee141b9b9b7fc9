/*
 * Every edit changes the lines first and then passes through Notify, which counts it and tells the
 * view, if one is set, so the view already reads the new lines during its callback.
 */
#include "pagekit/listbox.h"

#include <utility>

namespace pagekit {

void ListBox::ResetContent() {
    m_lines.clear();
    Notify(Change::Reset);
}

void ListBox::AddString(std::string text) {
    m_lines.push_back(std::move(text));
    Notify(Change::AddedBottom);
}

void ListBox::InsertAtTop(std::string text) {
    m_lines.push_front(std::move(text));
    Notify(Change::InsertedTop);
}

void ListBox::AppendToTop(std::string_view more) {
    if (m_lines.empty()) {
        // AddString notifies by itself; returning here keeps this to one change.
        AddString(std::string(more));
        return;
    }
    m_lines.front() += more;
    Notify(Change::TopChanged);
}

void ListBox::Assign(const std::deque<std::string>& lines) {
    m_lines = lines;
    Notify(Change::Reset);
}

void ListBox::Notify(Change change) {
    ++m_changes;
    if (m_view != nullptr) {
        m_view->ListChanged(*this, change);
    }
}

}  // namespace pagekit
