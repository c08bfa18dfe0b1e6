// Drop-down lists as the window wants them: the list opens below the box with
// every item in view, and a list may ask for items taller than the toolkit's.
#pragma once

#include <QAbstractItemDelegate>
#include <QProxyStyle>

class QComboBox;

namespace platform::qt {

// The application's style, except that a combo box's list opens below the
// box instead of over it.
class ListBelowStyle : public QProxyStyle {
  Q_OBJECT

 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
};

// Draws items as the wrapped delegate does, extra pixels taller.
class TallerItems : public QAbstractItemDelegate {
  Q_OBJECT

 public:
  // Takes the wrapped delegate over.
  TallerItems(QAbstractItemDelegate* inner, int extraHeight, QObject* parent);
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  QAbstractItemDelegate* inner_;
  int extraHeight_;
};

// Makes ListBelowStyle the application's style, once: one style for the whole
// application costs a fraction of one set on each list. Before any list is
// made, since a list takes its item delegate from the style it starts with.
void UseListBelowStyle();

// Shows every item at once and adds the extra height.
void ShapeList(QComboBox& combo, int extraItemHeight);

}  // namespace platform::qt
