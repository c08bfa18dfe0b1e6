#include "platform/qt/form_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QWindow>

#include "platform/qt/colours.h"
#include "platform/qt/combo_items.h"
#include "platform/qt/control_widgets.h"
#include "platform/qt/window_placement.h"

// Resources compiled into a static library are linked only when named.
static void LinkResources() { Q_INIT_RESOURCE(images); }

namespace platform::qt {

namespace {

constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

const QString kMessageBoxTitle = QStringLiteral("信息：");
const QString kMessageBoxOk = QStringLiteral("确定");
const QString kIconResource = QStringLiteral(":/icon.png");

int ArrowStep(int key) {
  switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Down:
      return 1;
    case Qt::Key_Left:
    case Qt::Key_Up:
      return -1;
    default:
      return 0;
  }
}

}  // namespace

FormView::FormView(const Layout& layout) : QWidget(nullptr, kWindowFlags), form_(layout, *this) {
  LinkResources();
  // Wherever a window is built (the program, a test, a bench), its lists
  // open below their boxes.
  UseListBelowStyle();
  setWindowTitle(ToQString(layout.window.caption));
  setWindowIcon(QIcon(kIconResource));
  setFixedSize(ClientSizeFor(OuterSize(), {}));
  BuildWidgets();
  // Only now, with every widget filled in, may user actions reach the form.
  for (int i = 0; i < form_.ControlCount(); ++i) Connect(i);
  focusConnection_ = connect(qApp, &QApplication::focusChanged, this, [this] { ScheduleFocusSync(); });
}

FormView::~FormView() {
  form_.Close();
  disconnect(focusConnection_);
  // The widgets go while the form they report to still exists.
  qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

QSize FormView::OuterSize() const { return {form_.GetLayout().window.width, form_.GetLayout().window.height}; }

void FormView::BuildWidgets() {
  widgets_.assign(static_cast<std::size_t>(form_.ControlCount()), nullptr);
  for (int i = form_.ControlCount() - 1; i >= 0; --i) BuildWidget(i);
  // Stacked as the list orders them, the first on top.
  for (int i = form_.ControlCount() - 1; i >= 0; --i) widgets_[i]->raise();
  for (int i = 0; i < form_.ControlCount(); ++i) {
    const int box = form_.IndexOf(form_.Spec(i).buddy);
    if (box == kNoControl) continue;
    if (auto* label = qobject_cast<QLabel*>(widgets_[i])) label->setBuddy(widgets_[box]);
  }
}

QWidget* FormView::BuildWidget(int control) {
  if (widgets_[control] != nullptr) return widgets_[control];
  const int container = form_.ContainerOf(control);
  QWidget* parent = container == kNoControl ? this : BuildWidget(container);
  QWidget* widget = CreateControlWidget(form_.Spec(control), form_.State(control), parent);
  widgets_[control] = widget;
  controlOf_.emplace(widget, control);
  return widget;
}

void FormView::Connect(int control) {
  QWidget* widget = widgets_[control];
  switch (form_.Spec(control).kind) {
    case ControlKind::EditBox:
      if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        connect(edit, &QLineEdit::textEdited, this,
                [this, control](const QString& text) { OnEdited(control, text.toStdString()); });
      } else if (auto* multi = qobject_cast<QTextEdit*>(widget)) {
        connect(multi, &QTextEdit::textChanged, this,
                [this, control, multi] { OnEdited(control, MultilineText(*multi)); });
      }
      break;
    case ControlKind::ComboBox:
      connect(static_cast<QComboBox*>(widget), &QComboBox::activated, this,
              [this, control](int index) { OnChosen(control, index); });
      break;
    case ControlKind::RadioBox:
    case ControlKind::Button:
      connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, this,
              [this, control] { OnClicked(control); });
      break;
    default:
      return;
  }
  widget->installEventFilter(this);
}

int FormView::ControlOf(const QWidget* widget) const {
  // A control's inner parts (a list's popup, a text area's viewport) count
  // as the control.
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    const auto found = controlOf_.find(w);
    if (found != controlOf_.end()) return found->second;
  }
  return kNoControl;
}

void FormView::Open() {
  form_.Create();
  if (const int first = form_.FirstInTabOrder(); first != kNoControl) {
    widgets_[first]->setFocus(Qt::ActiveWindowFocusReason);
  }
  PlaceOnScreen();
  show();
  activateWindow();
}

void FormView::PlaceOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen != nullptr) move(CentredTopLeft(screen->geometry(), OuterSize()));
}

bool FormView::FitToFrame() {
  const QWindow* handle = windowHandle();
  if (handle == nullptr || handle->frameMargins().isNull()) return false;
  frameFitted_ = true;
  setFixedSize(ClientSizeFor(OuterSize(), handle->frameMargins()));
  PlaceOnScreen();
  return true;
}

bool FormView::event(QEvent* event) {
  // The window manager reports the frame only after the window is shown.
  if (!frameFitted_ && isVisible()) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::WindowActivate:
        FitToFrame();
        break;
      default:
        break;
    }
  }
  return QWidget::event(event);
}

// ---- FormHost ----

void FormView::ShowMessageBox(std::string_view text) {
  QMessageBox box(QMessageBox::NoIcon, kMessageBoxTitle, ToQString(text), QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  // The box's own word, catalogue or none, and no picture on the button: the
  // box has none either.
  QAbstractButton* ok = box.button(QMessageBox::Ok);
  ok->setText(kMessageBoxOk);
  ok->setIcon(QIcon());
  ++boxesShown_;
  box.exec();
}

void FormView::FocusMoved(int control) {
  if (control == kNoControl) {
    if (QWidget* focus = QApplication::focusWidget(); focus != nullptr && ControlOf(focus) != kNoControl) {
      focus->clearFocus();
    }
    return;
  }
  // After a message box the window is not always activated again by itself.
  if (isVisible() && !isActiveWindow()) activateWindow();
  widgets_[control]->setFocus(Qt::OtherFocusReason);
}

void FormView::ControlChanged(int control, Property what) {
  QWidget& widget = *widgets_[control];
  const ControlSpec& spec = form_.Spec(control);
  const ControlState& state = form_.State(control);
  switch (what) {
    case Property::Text:
      ShowText(widget, spec, state.text);
      break;
    case Property::Disabled:
      widget.setEnabled(!state.disabled);
      break;
    case Property::Background:
      ApplyColours(widget, spec.kind, spec.textColour, state.background);
      break;
    case Property::Selection:
      if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
        const QSignalBlocker quiet(combo);
        combo->setCurrentIndex(state.selection);
      }
      break;
    case Property::Checked:
      ShowChecked(control);
      break;
  }
}

void FormView::EventPosted() {
  QMetaObject::invokeMethod(
      this, [this] { form_.DeliverQueued(); }, Qt::QueuedConnection);
}

// ---- focus ----

int FormView::FocusedControl() const { return ControlOf(QApplication::focusWidget()); }

void FormView::ScheduleFocusSync() {
  // Read once the toolkit has finished moving the focus, never from inside
  // its focus-out handling: the form may open a message box from here.
  if (focusSyncPending_) return;
  focusSyncPending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (focusSyncPending_) SyncFocus();
      },
      Qt::QueuedConnection);
}

void FormView::SyncFocus() {
  focusSyncPending_ = false;
  const int now = FocusedControl();
  if (now != form_.Focus()) form_.FocusChangedTo(now);
}

bool FormView::CatchUpFocus() {
  const int before = boxesShown_;
  SyncFocus();
  return boxesShown_ == before;
}

bool FormView::focusNextPrevChild(bool next) {
  int from = FocusedControl();
  if (from == kNoControl) from = form_.Focus();
  const int to = form_.NextInTabCycle(from, next ? 1 : -1);
  if (to == kNoControl) return false;
  widgets_[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

// ---- user actions ----

void FormView::OnEdited(int control, const std::string& text) {
  CatchUpFocus();
  form_.EditByUser(control, text);
}

void FormView::OnChosen(int control, int index) {
  if (!CatchUpFocus()) {
    ControlChanged(control, Property::Selection);
    return;
  }
  form_.ChooseByUser(control, index);
}

void FormView::OnClicked(int control) {
  if (CatchUpFocus()) form_.ClickByUser(control);
  ShowChecked(control);
}

void FormView::ShowChecked(int control) {
  if (auto* radio = qobject_cast<QRadioButton*>(widgets_[control])) {
    const QSignalBlocker quiet(radio);
    radio->setChecked(form_.State(control).checked);
  }
}

bool FormView::OnKey(int control, QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Escape:
      close();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Only a multi-line box has a use for Enter: a new line.
      return !form_.Spec(control).multiline;
    case Qt::Key_F1:
      return true;
    default:
      break;
  }
  const int step = ArrowStep(key.key());
  if (step == 0 || form_.Spec(control).kind != ControlKind::RadioBox) return false;
  // The toolkit's own arrow keys would only move the focus among buttons.
  if (CatchUpFocus()) form_.ArrowByUser(control, step);
  return true;
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
  // A list's choice is what the user confirms in it; a wheel turned over a
  // list that is not being worked with goes on to the window instead.
  if (event->type() == QEvent::Wheel && qobject_cast<QComboBox*>(watched) != nullptr &&
      !static_cast<QWidget*>(watched)->hasFocus()) {
    event->ignore();
    return true;
  }
  if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
    const int control = ControlOf(static_cast<QWidget*>(watched));
    if (control != kNoControl && OnKey(control, *static_cast<QKeyEvent*>(event))) return true;
  }
  return QWidget::eventFilter(watched, event);
}

void FormView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void FormView::closeEvent(QCloseEvent* event) {
  form_.Close();
  QWidget::closeEvent(event);
}

}  // namespace platform::qt
