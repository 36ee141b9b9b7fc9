// A list box's lines as an item model, so a QListView shows them. The model
// follows the list box through its view hook: one row at a time for the
// tape's inserts, one model reset when every line may have changed (a page
// being shown refills its tape in one step, however long the tape is). A
// digit added to the display's line is a reset too: for one long line a
// QListView is quicker after a reset than after a changed row.
#pragma once

#include <QAbstractListModel>

#include "pagekit/listbox.h"

namespace skelmar::qtglue {

class ListBoxModel : public QAbstractListModel, public pagekit::ListBox::View {
  public:
    ListBoxModel(pagekit::ListBox& box, QObject* parent);
    ~ListBoxModel() override;
    ListBoxModel(const ListBoxModel&) = delete;
    ListBoxModel& operator=(const ListBoxModel&) = delete;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void ListChanged(const pagekit::ListBox& box, pagekit::ListBox::Change change) override;

  private:
    pagekit::ListBox& m_box;
    int m_rows;  // the rows the views know of; catches up with the box on each change
};

}  // namespace skelmar::qtglue
