#include "platform/dialog_host/list_control.h"

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QStyledItemDelegate>
#include <map>
#include <utility>

#include "platform/dialog_host/message_box_qt.h"
#include "platform/surfaces/painter_surface.h"

namespace calvora::platform {

namespace {

std::map<std::pair<DialogHandle, int>, ListControl*>& Registry() {
  static std::map<std::pair<DialogHandle, int>, ListControl*> controls;
  return controls;
}

// Each entry is drawn by the client into an image of the control's area, then shown.
class OwnerDrawDelegate : public QStyledItemDelegate {
 public:
  explicit OwnerDrawDelegate(ListControl::Impl* impl) : impl_(impl) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  ListControl::Impl* impl_;
};

}  // namespace

struct ListControl::Impl {
  QPointer<QListWidget> widget;  // gone early when the dialog's window was deleted first
  OwnerDrawDelegate* delegate = nullptr;
  QImage image;  // the control's area, drawn into item by item
  ListControlClient* client = nullptr;
  Notify notify = nullptr;
  void* context = nullptr;
  int itemId = 0;
  bool settingSelection = false;  // a selection set by the program reports nothing

  void report(int code) {
    if (notify) notify(context, itemId, code);
  }
};

namespace {

void OwnerDrawDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  QWidget* viewport = impl_->widget->viewport();
  QSize need = viewport->size().expandedTo(QSize(1, 1));
  if (impl_->image.size() != need) impl_->image = QImage(need, QImage::Format_RGB32);
  QRect r = option.rect;
  {
    PainterSurface surface(&impl_->image);
    surface.fillRect(Zone{r.left(), r.top(), r.right() + 1, r.bottom() + 1}, Rgba{255, 255, 255, 255});
    if (impl_->client) {
      ListItemPaint item;
      item.surface = &surface;
      item.index = index.row();
      item.rect = Zone{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
      item.selected = (option.state & QStyle::State_Selected) != 0;
      item.disabled = (option.state & QStyle::State_Enabled) == 0;
      impl_->client->drawItem(item);
    }
  }
  painter->drawImage(r, impl_->image, r);
}

QSize OwnerDrawDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
  int h = impl_->client ? impl_->client->itemHeight() : 16;
  return QSize(impl_->widget->viewport()->width(), h > 0 ? h : 1);
}

}  // namespace

ListControl::ListControl(DialogHandle dialog, int itemId, int width, int height)
    : dialog_(dialog), itemId_(itemId), impl_(new Impl) {
  impl_->itemId = itemId;
  auto* w = new QListWidget(WidgetOf(dialog));
  impl_->widget = w;
  impl_->delegate = new OwnerDrawDelegate(impl_);
  w->setItemDelegate(impl_->delegate);
  w->setSelectionMode(QAbstractItemView::SingleSelection);
  w->setUniformItemSizes(true);
  w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  w->setEditTriggers(QAbstractItemView::NoEditTriggers);
  w->resize(width, height);
  // A hidden widget lays its area out only when shown: do it now, so that the area's size is
  // known at once.
  QResizeEvent resize(w->size(), QSize());
  QApplication::sendEvent(w, &resize);
  Impl* impl = impl_;
  // Reported once the selection has changed: a mouse press makes the row current before it
  // selects it, so the current-row signal comes while the old entry is still selected.
  QObject::connect(w, &QListWidget::itemSelectionChanged, w, [impl]() {
    if (!impl->settingSelection) impl->report(kListSelChange);
  });
  QObject::connect(w, &QListWidget::itemDoubleClicked, w,
                   [impl](QListWidgetItem*) { impl->report(kListDoubleClick); });
  ListControl*& slot = Registry()[{dialog, itemId}];
  slot = this;
}

ListControl::~ListControl() {
  auto it = Registry().find({dialog_, itemId_});
  if (it != Registry().end() && it->second == this) Registry().erase(it);
  delete impl_->widget.data();
  delete impl_->delegate;
  delete impl_;
}

void ListControl::setClient(ListControlClient* client) {
  impl_->client = client;
  itemHeightChanged();
}

void ListControl::setNotify(Notify notify, void* context) {
  impl_->notify = notify;
  impl_->context = context;
}

void ListControl::resetContent() {
  if (!impl_->widget) return;
  impl_->settingSelection = true;
  impl_->widget->clear();
  impl_->settingSelection = false;
}

void ListControl::insertEmpty(int at) {
  if (!impl_->widget) return;
  int n = impl_->widget->count();
  impl_->widget->insertItem(at >= 0 && at <= n ? at : n, QString());
}

int ListControl::count() const { return impl_->widget ? impl_->widget->count() : 0; }

int ListControl::currentSelection() const {
  if (!impl_->widget) return -1;
  QList<QListWidgetItem*> chosen = impl_->widget->selectedItems();
  return chosen.isEmpty() ? -1 : impl_->widget->row(chosen.front());
}

void ListControl::setCurrentSelection(int index) {
  QListWidget* w = impl_->widget;
  if (!w) return;
  impl_->settingSelection = true;
  if (index >= 0 && index < w->count()) {
    w->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
  } else {
    w->clearSelection();
    w->setCurrentRow(-1);
  }
  impl_->settingSelection = false;
}

void ListControl::itemHeightChanged() {
  if (impl_->widget) impl_->widget->doItemsLayout();
}

int ListControl::clientWidth() const {
  return impl_->widget ? impl_->widget->viewport()->width() : 0;
}
int ListControl::clientHeight() const {
  return impl_->widget ? impl_->widget->viewport()->height() : 0;
}
void ListControl::setEnabled(bool enabled) {
  if (impl_->widget) impl_->widget->setEnabled(enabled);
}
void ListControl::invalidate() {
  if (impl_->widget) impl_->widget->viewport()->update();
}
void ListControl::show() {
  if (impl_->widget) impl_->widget->show();
}

void ListControl::clickEntry(int index, bool doubleClick) {
  QListWidget* w = impl_->widget;
  if (!w || index < 0 || index >= w->count()) return;
  w->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
  if (doubleClick) impl_->report(kListDoubleClick);
}

bool ListControl::grabToPng(const std::string& path) {
  QWidget* w = impl_->widget;
  if (!w) return false;
  return w->grab().save(QString::fromStdString(path), "PNG");
}

ListControl* FindListControl(DialogHandle dialog, int itemId) {
  auto it = Registry().find({dialog, itemId});
  return it == Registry().end() ? nullptr : it->second;
}

}  // namespace calvora::platform
