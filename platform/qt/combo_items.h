// Drop-down lists as the window wants them: the list opens below the box with
// every item in view, and a list may ask for items taller than the toolkit's.
#pragma once

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QList>
#include <QPalette>
#include <QProxyStyle>

namespace platform::qt {

// The application's style, except that a combo box's list opens below the
// box instead of over it, and that boxes of the same colours share their
// drawing: the style keeps a drawn box by its palette's identity, and every
// box given colours has a palette of its own.
class ListBelowStyle : public QProxyStyle {
  Q_OBJECT

 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;

 private:
  const QPalette& SharedPalette(const QPalette& palette) const;
  mutable QList<QPalette> palettes_;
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

// A box whose list shows every item at once, each the extra pixels taller.
// The list is shaped as it opens: the toolkit builds a box's list only when
// it is asked for, and building it at start-up cost 0.7 million instructions
// for a list that may never open.
class ListBox : public QComboBox {
  Q_OBJECT

 public:
  ListBox(int extraItemHeight, QWidget* parent);
  void showPopup() override;

 private:
  int extraItemHeight_;
  bool itemsMadeTaller_ = false;
};

}  // namespace platform::qt
