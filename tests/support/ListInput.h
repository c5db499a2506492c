#pragma once

#include "ListHolder.h"
#include "Wait.h"

#include <QAbstractItemView>
#include <QTest>

// Real input on a list box: the drop-down list opened with F4, a line chosen by a click on it.
namespace ListInput {

inline bool openDropDown(ListHolder* box)
{
    QTest::keyClick(box, Qt::Key_F4);
    return waitUntil([box] { return box->view()->isVisible(); });
}

// The rectangle of line `row` in the open drop-down list, scrolled into view.
inline QRect lineRect(ListHolder* box, int row)
{
    QAbstractItemView* list = box->view();
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    return list->visualRect(index);
}

// Opens the drop-down list and clicks line `row`; true once the list has closed again.
inline bool pickLine(ListHolder* box, int row)
{
    if (!openDropDown(box))
        return false;
    QTest::mouseClick(box->view()->viewport(), Qt::LeftButton, {}, lineRect(box, row).center());
    return waitUntil([box] { return !box->view()->isVisible(); });
}

} // namespace ListInput
