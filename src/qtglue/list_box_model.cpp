/*
 * Serves text straight from the list box and keeps only a row count, which ListChanged moves
 * between Qt's begin and end calls.
 */
#include "qtglue/list_box_model.h"

#include <QString>

namespace skelmar::qtglue {

ListBoxModel::ListBoxModel(pagekit::ListBox& box, QObject* parent)
    : QAbstractListModel(parent), m_box(box), m_rows(box.GetCount()) {
    m_box.SetView(this);
}

ListBoxModel::~ListBoxModel() {
    // The box must outlive the model, since it is still called here.
    m_box.SetView(nullptr);
}

int ListBoxModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

QVariant ListBoxModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_box.GetCount()) {
        return {};
    }
    return QString::fromStdString(m_box.GetText(index.row()));
}

void ListBoxModel::ListChanged(const pagekit::ListBox& box, pagekit::ListBox::Change change) {
    const int count = box.GetCount();
    using Change = pagekit::ListBox::Change;
    // A single row is announced only if the count grew by exactly one; from 3 rows to 5, the reset
    // keeps the views in step.
    if (change == Change::InsertedTop && count == m_rows + 1) {
        beginInsertRows(QModelIndex(), 0, 0);
        m_rows = count;
        endInsertRows();
    } else if (change == Change::AddedBottom && count == m_rows + 1) {
        beginInsertRows(QModelIndex(), m_rows, m_rows);
        m_rows = count;
        endInsertRows();
    } else {
        beginResetModel();
        m_rows = count;
        endResetModel();
    }
}

}  // namespace skelmar::qtglue
