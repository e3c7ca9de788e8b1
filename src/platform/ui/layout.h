#pragma once

// A window's body is written as nested braces. Every piece of it is a control too, so a whole row or group can be
// named, hidden or given a condition. The Tab key follows the order in which the controls are written.

#include "platform/ui/control.h"

#include <QGroupBox>
#include <QTabWidget>

namespace zur {

using LayoutItems = std::vector<LayoutItem>;

/// Items side by side. Its caption is that of its first item, unless it is given one of its own.
class Row : public Control<Row, QWidget> {
public:
    Row(std::initializer_list<LayoutItem> items) : Row(LayoutItems(items)) {}
    explicit Row(const LayoutItems& items);
};

/// Items one below another, with their captions in one column and their boxes in the next: a form.
class Column : public Control<Column, QWidget> {
public:
    Column(std::initializer_list<LayoutItem> items) : Column(LayoutItems(items)) {}
    explicit Column(const LayoutItems& items);
};

/// Rows of items that also line up in columns, captions included: `Cells{{a, b}, {{}, c}}`. The last item of a short
/// row may reach to the right edge.
class Cells : public Control<Cells, QWidget> {
public:
    Cells(std::initializer_list<std::initializer_list<LayoutItem>> rows);
    explicit Cells(const std::vector<LayoutItems>& rows);
};

/// Empty space that takes whatever room is left in its row or column.
class Stretch : public LayoutItem {
public:
    Stretch();
};

/// A frame around `body`, with a title unless that is empty.
class Group : public Control<Group, QGroupBox> {
public:
    Group(const QString& title, const LayoutItem& body);
};

/// A white strip across the head of a window.
class Banner : public Control<Banner, QWidget> {
public:
    explicit Banner(const LayoutItem& body);
};

struct Page {
    QString caption;
    LayoutItem body;
};

/// A page frame.
class Pages : public Control<Pages, QTabWidget> {
public:
    Pages(const QString& name, const std::vector<Page>& pages);

    /// Pages count from 1.
    void show_page(int number) const { (*this)->setCurrentIndex(number - 1); }
};

/// Makes `body` the whole content of `container`, at a distance of `margin` from its edges.
void fill(QWidget& container, const LayoutItem& body, int margin);

} // namespace zur
