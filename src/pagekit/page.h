// A page of the tabbed window without any window: its template, the check
// state of its radio buttons, its bound list boxes, command dispatch through
// per-class tables and the activation and keyboard hooks a window calls.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "pagekit/listbox.h"
#include "pagekit/messages.h"
#include "res/templates.h"

namespace pagekit {

class Page;

// Command tables. A class's table lists (identifier, handler) pairs and points
// at its base class's table; dispatch takes the first match, derived first.
using CommandHandler = void (*)(Page&);

struct CommandEntry {
    int id;
    CommandHandler handler;
};

struct CommandMap {
    const CommandMap* base;
    std::span<const CommandEntry> entries;
};

// Adapts a member function of a page class to a table entry.
template <class T, void (T::*Member)()>
void Invoke(Page& page) {
    (static_cast<T&>(page).*Member)();
}

// Run-time class information with creation by the default constructor.
struct RuntimeClass {
    std::string_view name;
    const RuntimeClass* base;
    std::unique_ptr<Page> (*create)();

    std::unique_ptr<Page> CreateObject() const { return create != nullptr ? create() : nullptr; }
    bool IsDerivedFrom(const RuntimeClass* other) const;
};

template <class T>
std::unique_ptr<Page> CreateDefault() {
    return std::make_unique<T>();
}

// Passed to DoDataExchange; binds template controls to members.
class DataExchange {
  public:
    explicit DataExchange(Page& page) : m_page(page) {}
    Page& page() const { return m_page; }

  private:
    Page& m_page;
};

void DDX_Control(DataExchange& dx, int id, ListBox& box);

// Told when the check state of a radio button changes, so a window can follow.
class CheckView {
  public:
    virtual void CheckChanged(int id, bool checked) = 0;

  protected:
    ~CheckView() = default;
};

// Told after each command a page ran, by a click or a key alike, so that a
// window can tell a screen reader what it did.
class CommandView {
  public:
    virtual void CommandDone(int id) = 0;

  protected:
    ~CommandView() = default;
};

class Page {
  public:
    static const RuntimeClass runtimeClass;

    explicit Page(int templateId);
    virtual ~Page();
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    virtual const RuntimeClass* GetRuntimeClass() const { return &runtimeClass; }

    const skelmar::PageTemplate& Template() const { return *m_template; }
    std::string_view Caption() const { return m_template->caption; }

    // The page's "window": made on the first showing, then kept. Create makes
    // the control state of the template and runs OnInitDialog.
    bool IsCreated() const { return m_created; }
    void Create();

    virtual bool OnInitDialog();
    virtual void DoDataExchange(DataExchange& dx);
    virtual bool OnSetActive() { return true; }
    virtual bool OnKillActive() { return true; }
    // Returns true when the message was consumed.
    virtual bool PreTranslateMessage(const Message& msg);

    // A WM_COMMAND: runs the handler of the first table entry for `id`.
    // Returns whether a handler ran. Clicks and the key filter both come
    // through here, so a page class that overrides it sees every command.
    virtual bool OnCommand(int id, int notifyCode = BN_CLICKED);

    // A user's click on control `id`: an auto radio button is checked and the
    // rest of its group cleared, then the click is sent as a command. A click
    // on a list box, or on an identifier the page lacks, does nothing.
    void Click(int id);

    // Radio buttons, by identifier range: a group is every auto radio button
    // of the page whose identifier lies in [first, last], ends included.
    void CheckRadioButton(int first, int last, int checkId);
    int GetCheckedRadioButton(int first, int last) const;
    bool IsChecked(int id) const;
    std::vector<int> CheckedRadioButtons() const;  // ascending

    // The list box bound to `id` by DoDataExchange, or nullptr.
    ListBox* GetListBox(int id) const;
    void BindListBox(int id, ListBox& box);

    void SetCheckView(CheckView* view) { m_checkView = view; }
    // How many times a radio button's check has changed.
    unsigned CheckChanges() const { return m_checkChanges; }
    void SetCommandView(CommandView* view) { m_commandView = view; }

  protected:
    static const CommandMap messageMap;  // empty: the root of every chain
    virtual const CommandMap* GetMessageMap() const { return &messageMap; }

  private:
    int IndexOf(int id) const;
    void SetCheck(size_t index, bool checked);

    const skelmar::PageTemplate* m_template;
    bool m_created = false;
    std::vector<bool> m_checked;  // parallel to the template's controls
    std::unordered_map<int, ListBox*> m_listBoxes;
    CheckView* m_checkView = nullptr;
    unsigned m_checkChanges = 0;
    CommandView* m_commandView = nullptr;
};

// Declares run-time class information and the command table of a page class.
#define PAGEKIT_DECLARE_PAGE(Class)                                   \
  public:                                                             \
    static const ::pagekit::RuntimeClass runtimeClass;                \
    const ::pagekit::RuntimeClass* GetRuntimeClass() const override { \
        return &runtimeClass;                                         \
    }                                                                 \
                                                                      \
  protected:                                                          \
    static const ::pagekit::CommandMap messageMap;                    \
    const ::pagekit::CommandMap* GetMessageMap() const override {     \
        return &messageMap;                                           \
    }                                                                 \
                                                                      \
  private:

// Defines them: a creatable class with its table chained to its base's.
#define PAGEKIT_IMPLEMENT_PAGE(Class, Base, entries)                                     \
    const ::pagekit::RuntimeClass Class::runtimeClass{#Class, &Base::runtimeClass,       \
                                                      &::pagekit::CreateDefault<Class>}; \
    const ::pagekit::CommandMap Class::messageMap{&Base::messageMap, entries};

}  // namespace pagekit
