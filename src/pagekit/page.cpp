/*
 * Runs a page from its control template. Create sets up the check states and then binds the list
 * boxes through the data exchange; Click updates a radio group and passes the id to OnCommand,
 * which finds the handler in a chain of command maps. The check states run parallel to the
 * template's controls and have no entries before Create, so code that reads or sets them tests
 * m_created first.
 */
#include "pagekit/page.h"

#include "res/resource.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace pagekit {

const RuntimeClass Page::runtimeClass{"Page", nullptr, nullptr};
const CommandMap Page::messageMap{nullptr, {}};

bool RuntimeClass::IsDerivedFrom(const RuntimeClass* other) const {
    // The walk starts at this class, so a class counts as derived from itself; a null `other`
    // gives false.
    for (const RuntimeClass* c = this; c != nullptr; c = c->base) {
        if (c == other) {
            return true;
        }
    }
    return false;
}

void DDX_Control(DataExchange& dx, int id, ListBox& box) {
    dx.page().BindListBox(id, box);
}

Page::Page(int templateId) : m_template(skelmar::FindPageTemplate(templateId)) {
    if (m_template == nullptr) {
        throw std::invalid_argument("no page template " + std::to_string(templateId));
    }
}

Page::~Page() = default;

void Page::Create() {
    if (m_created) {
        return;
    }
    // Both the states and the flag come before OnInitDialog, so that an override can already check
    // radio buttons there.
    m_checked.assign(m_template->controls.size(), false);
    m_created = true;
    OnInitDialog();
}

bool Page::OnInitDialog() {
    DataExchange dx(*this);
    DoDataExchange(dx);
    return true;
}

void Page::DoDataExchange(DataExchange&) {}

bool Page::PreTranslateMessage(const Message&) {
    return false;
}

bool Page::OnCommand(int id, int notifyCode) {
    if (notifyCode != BN_CLICKED) {
        return false;
    }
    // The first match wins, so an entry in a nearer map hides one with the same id in a base map.
    for (const CommandMap* map = GetMessageMap(); map != nullptr; map = map->base) {
        for (const CommandEntry& entry : map->entries) {
            if (entry.id == id) {
                entry.handler(*this);
                if (m_commandView != nullptr) {
                    m_commandView->CommandDone(id);
                }
                return true;
            }
        }
    }
    return false;
}

void Page::Click(int id) {
    const int index = IndexOf(id);
    if (index < 0) {
        return;
    }
    const auto controls = m_template->controls;
    const skelmar::ControlTemplate& control = controls[static_cast<size_t>(index)];
    if (control.kind == skelmar::ControlKind::ListBox ||
        control.kind == skelmar::ControlKind::GroupBox ||
        control.kind == skelmar::ControlKind::StaticText) {
        return;
    }
    if (control.kind == skelmar::ControlKind::AutoRadioButton && m_created) {
        // The group runs from the nearest group start at or before the button
        // to the next group start.
        size_t begin = static_cast<size_t>(index);
        while (begin > 0 && !controls[begin].groupStart) {
            --begin;
        }
        size_t end = static_cast<size_t>(index) + 1;
        while (end < controls.size() && !controls[end].groupStart) {
            ++end;
        }
        // Goes in template order: with button 5 checked, a click on 3 checks 3 before it clears 5,
        // so the check view briefly finds both checked.
        for (size_t i = begin; i < end; ++i) {
            if (controls[i].kind == skelmar::ControlKind::AutoRadioButton) {
                SetCheck(i, i == static_cast<size_t>(index));
            }
        }
    }
    // Sent after the checks have moved, so the handler reads the new choice; a click on a button
    // already checked sends it too.
    OnCommand(id, BN_CLICKED);
}

// Goes by id range, not by group; a checkId that matches no button in the range clears them all.
void Page::CheckRadioButton(int first, int last, int checkId) {
    if (!m_created) {
        return;
    }
    const auto controls = m_template->controls;
    for (size_t i = 0; i < controls.size(); ++i) {
        const skelmar::ControlTemplate& c = controls[i];
        if (c.kind == skelmar::ControlKind::AutoRadioButton && c.id >= first && c.id <= last) {
            SetCheck(i, c.id == checkId);
        }
    }
}

int Page::GetCheckedRadioButton(int first, int last) const {
    for (int id = first; id <= last; ++id) {
        if (IsChecked(id)) {
            return id;
        }
    }
    return 0;
}

bool Page::IsChecked(int id) const {
    const int index = IndexOf(id);
    return m_created && index >= 0 && m_checked[static_cast<size_t>(index)];
}

std::vector<int> Page::CheckedRadioButtons() const {
    std::vector<int> ids;
    if (!m_created) {
        return ids;
    }
    const auto controls = m_template->controls;
    for (size_t i = 0; i < controls.size(); ++i) {
        if (m_checked[i]) {
            ids.push_back(controls[i].id);
        }
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

ListBox* Page::GetListBox(int id) const {
    const auto it = m_listBoxes.find(id);
    return it == m_listBoxes.end() ? nullptr : it->second;
}

void Page::BindListBox(int id, ListBox& box) {
    // Keeps only the address, so the box must outlive its use here; binding an id again replaces
    // the earlier box.
    m_listBoxes[id] = &box;
}

int Page::IndexOf(int id) const {
    if (id == skelmar::IDC_STATIC) {
        return -1;
    }
    const auto controls = m_template->controls;
    for (size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Page::SetCheck(size_t index, bool checked) {
    // Setting a state it already has is no change: neither the count nor the view hears of it.
    if (m_checked[index] == checked) {
        return;
    }
    m_checked[index] = checked;
    ++m_checkChanges;
    if (m_checkView != nullptr) {
        m_checkView->CheckChanged(m_template->controls[index].id, checked);
    }
}

}  // namespace pagekit
