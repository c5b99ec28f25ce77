#include "ui/list_box.h"

#include <algorithm>

#include "core/errors.h"
#include "platform/dialog_host/list_control.h"
#include "ports/ports/fonts.h"
#include "ports/ports/graphics_init.h"
#include "ports/ports/portdc.h"
#include "ui/event_routing.h"
#include "ui/modal_state.h"

namespace calvora {

namespace {

// System colour indices of list entries.
constexpr int kColorWindow = 5;
constexpr int kColorWindowText = 8;
constexpr int kColorHighlightText = 14;
constexpr int kColorGrayText = 17;
constexpr int kListFontPoints = 8;

int g_notifyCode = 0;

Rgba Opaque(Rgba c) {
  c.a = 255;
  return c;
}


}  // namespace

// What the control asks of its list box: entries drawn under an error frame of their own
// (a raise while drawing is dropped without a box), and the entries' height.
class oListBox::Link : public platform::ListControlClient {
 public:
  explicit Link(oListBox* owner) : owner_(owner) {}
  void drawItem(const platform::ListItemPaint& item) override {
    if (RunGuarded([&] { DrawListItem(owner_, item); })) ClearErrorFlag();
  }
  int itemHeight() override { return MeasureListItem(owner_); }

 private:
  oListBox* owner_;
};

oListBox::oListBox(Portdc* holder, platform::ListControl* control)
    : oWidget(holder), control_(control) {
  if (control_) {
    dialog_ = control_->dialog();
    controlItem_ = control_->itemId();
    link_ = new Link(this);
    control_->setClient(link_);
  }
}

oListBox::~oListBox() {
  if (platform::ListControl* c = liveControl()) c->setClient(nullptr);
  delete link_;
}

platform::ListControl* oListBox::liveControl() const {
  if (!control_) return nullptr;
  return platform::FindListControl(dialog_, controlItem_) == control_ ? control_ : nullptr;
}

void oListBox::fillItems() {
  platform::ListControl* c = liveControl();
  if (!c) return;
  for (int i = 0; i < itemCount; ++i)
    if (drawItem) c->insertEmpty(i);
  int w = c->clientWidth();
  frame.right = clip.right = w;
  width = frame.right - frame.left;
}

void oListBox::setCount(int n) {
  if (platform::ListControl* c = liveControl()) c->resetContent();
  itemCount = n;
  fillItems();
  invalidate();
}

void oListBox::invalidate() {
  if (platform::ListControl* c = liveControl()) c->invalidate();
}

bool oListBox::command() {
  switch (g_notifyCode) {
    case platform::kListSelChange: {
      Routing().doubleClick = false;
      platform::ListControl* c = liveControl();
      selection = c ? c->currentSelection() : -1;
      return true;
    }
    case platform::kListDoubleClick: Routing().doubleClick = true; return true;
    default: Routing().doubleClick = false; return false;
  }
}

void oListBox::setSelection(int n) {
  platform::ListControl* c = liveControl();
  if (c) c->setCurrentSelection(-1);
  if (n < 0) return;
  if (c) c->setCurrentSelection(n);
  selection = n;
}

int ListBoxFont() {
  StyleRecord style;
  GetFontStyle(FontForKind('d'), &style);
  style.size = kListFontPoints;
  return FontForStyle(style);
}

oListBox* NewDlgListBox(int itemId, int count, int selection, int minimumHeight,
                        oListBox::DrawItemFn drawItem) {
  platform::ListControl* control =
      platform::FindListControl(GetModalState().currentDialog, itemId);
  Portdc* holder = control ? NewPortdc(kPortListBox, 0, itemId) : nullptr;
  auto* list = new oListBox(holder, control);
  list->itemId = itemId;
  list->itemCount = count;
  list->selection = selection;
  list->drawItem = std::move(drawItem);
  int textHeight = TextMetricsOf(ListBoxFont(), Display().screenScale).height;
  list->itemHeight = std::max(textHeight + 2, minimumHeight);
  if (control) control->itemHeightChanged();
  int cw = control ? control->clientWidth() : 0;
  int ch = control ? control->clientHeight() : 0;
  list->initZone(Zone{0, 0, cw, list->itemHeight});
  list->clip = Zone{0, 0, cw, ch};
  return list;
}

void DrawListItem(oListBox* list, const platform::ListItemPaint& item) {
  if (!list || !list->portdc || !item.surface) return;
  list->portdc->surface = item.surface;
  Rgba oldFore = list->foreColor, oldBack = list->backColor;
  list->originX = item.rect.left;
  list->originY = item.rect.top;
  Rgba back = Opaque(SysColor(item.selected ? kColorHighlight : kColorWindow));
  Rgba text = Opaque(SysColor(item.selected ? kColorHighlightText : kColorWindowText));
  if (item.disabled) text = Opaque(SysColor(kColorGrayText));
  list->setColors(&text, &back);
  item.surface->fillRect(item.rect, back);
  struct Restore {  // the port and the device as they were, even after a raise
    oListBox* list;
    Rgba fore, back;
    platform::Surface* surface;
    ~Restore() {
      list->setColors(&fore, &back);
      list->unsetPort();
      surface->setClip(nullptr);
      surface->setRasterMode(platform::RasterMode::kCopy);
      list->portdc->surface = nullptr;
    }
  } restore{list, oldFore, oldBack, item.surface};
  if (list->drawItem) list->drawItem(list, item.index);
}

int MeasureListItem(const oListBox* list) { return list ? list->itemHeight : 0; }

void SetListNotifyCode(int code) { g_notifyCode = code; }
int ListNotifyCode() { return g_notifyCode; }

}  // namespace calvora
