/*
 * Implements a group box holding one check box per line of Items. setItems creates, captions or
 * destroys buttons to match the lines, then lays them out column by column. The group owns its
 * buttons and passes its font, theme, style, colour and transparency down to them. It routes each
 * button's onClick, and its own framework click, into doClick, which raises the group's OnClick
 * outside loading. Index reads tolerate a bad index; index writes throw.
 */
#include "CheckGroup.h"

#include "GroupButtons.h"
#include "PropertyConversions.h"
#include "framework/Exception.h"
#include "framework/Form.h"

#include <cstdlib>

namespace orvo::skin {

TskCheckGroup::TskCheckGroup(Component* owner)
    : TskCustomGroupBox(owner) {
    setTransparent(false);
    setParentColor(true);
    setTabStop(true);
    setUIStyle(GetSkinFormStyle(owner));
    Control::onClick = [this](Component* sender) { doClick(sender); };
    registerProperty(
        "Items.Strings",
        [this] {
            PropertyValue v;
            v.kind = PropertyValue::Kind::List;
            v.items = items_;
            return v;
        },
        [this](const PropertyValue& v) {
            if (v.kind != PropertyValue::Kind::List) throw Exception("Items.Strings needs a list of lines");
            setItems(v.items);
        });
    registerIntProperty(
        "Columns", [this] { return columns_; }, [this](int v) { setColumns(v); });
    registerIntProperty(
        "TopMargin", [this] { return topMargin_; }, [this](int v) { setTopMargin(v); });
    registerProperty(
        "FontColor", [this] { return PropertyValue::ofInteger(fontColor()); },
        [this](const PropertyValue& v) { setFontColor(ColorFromProperty(v)); });
    registerEvent("OnClick", onClick);
}

TskCheckGroup::~TskCheckGroup() {
    // The group frees its buttons, last first.
    while (!buttons_.empty()) {
        TskCheckBox* b = buttons_.back();
        buttons_.pop_back();
        Component::destroy(b);
    }
}

TskCheckBox* TskCheckGroup::createAButton() {
    return new TskCheckGroupButton(this, this);
}

void TskCheckGroup::setItems(const std::vector<std::string>& lines) {
    items_ = lines;
    itemChanged();
}

void TskCheckGroup::itemChanged() {
    // Buttons are matched to the items before layout, because arrangeButtons reads their count and
    // sizes.
    const bool added = updateButtons();
    arrangeButtons();
    if (added) {
        // Flipping the flag there and back repaints the group and every item with it.
        const bool t = transparent();
        setTransparent(!t);
        setTransparent(t);
    }
}

bool TskCheckGroup::updateButtons() {
    const size_t n = items_.size();
    const bool added = n > buttons_.size();
    // New buttons copy the group's current font, theme, style and transparency. They are not tab
    // stops; focus reaches them through focusUpdate.
    while (buttons_.size() < n) {
        TskCheckBox* b = createAButton();
        b->setParent(this);
        b->setFont(font());
        b->setAutoSize(true);
        b->setFileTheme(fileTheme());
        b->setUIStyle(uiStyle());
        b->setTransparent(transparent());
        b->setParentColor(true);
        b->setTabStop(false);
        b->onClick = [this](Component* sender) { doClick(sender); };
        buttons_.push_back(b);
    }
    // Surplus buttons are destroyed from the end, so the leading items keep their checked states.
    while (buttons_.size() > n) {
        TskCheckBox* b = buttons_.back();
        buttons_.pop_back();
        Component::destroy(b);
    }
    for (size_t i = 0; i < n; ++i) {
        buttons_[i]->setCaption(items_[i]);
        // Reapplied to every button, so existing ones are invalidated too and resize to a new
        // caption on their next paint.
        buttons_[i]->setAutoSize(true);
    }
    return added;
}

void TskCheckGroup::arrangeButtons() {
    if (buttons_.empty()) return;
    // Zero columns would divide by zero: laid out as one.
    const int cols = columns_ > 0 ? columns_ : 1;
    const Rect r = clientRect();
    // The content area lies 3 pixels in on the left and 2 on the right and bottom, with a font
    // height reserved on top.
    const Rect c{r.left + 3, r.top + std::abs(font().height), r.right - 2, r.bottom - 2};
    const int top = c.top + topMargin_;
    const int h = c.bottom - top;
    const int count = static_cast<int>(buttons_.size());
    // Items fill each column top to bottom: item i goes to column i/rows and row i%rows. With 5
    // items, 2 columns and h 100, rows is 3 and rowH is 33, and item 3 lands in column 1, row 0.
    const int rows = (count + cols - 1) / cols;
    const int colW = (width() - 10) / cols;
    const int rowH = h / rows;
    // Half of the height left over after whole rows goes above the first row.
    const int y0 = (h % rows) / 2 + top;
    for (int i = 0; i < count; ++i) {
        TskCheckBox* b = buttons_[static_cast<size_t>(i)];
        b->setBounds((i / rows) * colW + 8, (i % rows) * rowH + y0, b->width(), b->height());
    }
}

void TskCheckGroup::setColumns(int v) {
    // Negative values are ignored; 0 is stored and laid out as one column.
    if (v < 0) return;
    columns_ = v;
    arrangeButtons();
}

void TskCheckGroup::setTopMargin(int v) {
    if (v < 0) return;
    topMargin_ = v;
    arrangeButtons();
}

void TskCheckGroup::setFontColor(Color c) {
    Font f = font();
    f.color = c;
    setFont(f);
}

TskCheckBox* TskCheckGroup::itemAt(int index) const {
    if (index < 0 || index >= static_cast<int>(buttons_.size()))
        throw Exception("List index out of bounds (" + std::to_string(index) + ")");
    return buttons_[static_cast<size_t>(index)];
}

bool TskCheckGroup::getChecked(int index) const {
    // A read out of range answers false, while the setters go through itemAt and throw.
    if (index < 0 || index >= static_cast<int>(buttons_.size())) return false;
    return buttons_[static_cast<size_t>(index)]->checked();
}

void TskCheckGroup::setChecked(int index, bool value) {
    itemAt(index)->setChecked(value);
}

bool TskCheckGroup::getItemEnabled(int index) const {
    if (index < 0 || index >= static_cast<int>(buttons_.size())) return false;
    return buttons_[static_cast<size_t>(index)]->enabled();
}

void TskCheckGroup::setItemEnabled(int index, bool value) {
    itemAt(index)->setEnabled(value);
}

void TskCheckGroup::setTransparent(bool v) {
    TskCustomGroupBox::setTransparent(v);
    for (TskCheckBox* b : buttons_) b->setTransparent(v);
}

void TskCheckGroup::updateUIStyle(TskUIStyle style, TskFileTheme* theme) {
    TskCustomGroupBox::updateUIStyle(style, theme);
    for (TskCheckBox* b : buttons_) {
        b->setFileTheme(theme);
        b->setUIStyle(style);
        // Buttons also take the group's colour along with theme and style.
        b->setColor(color());
    }
}

void TskCheckGroup::fontChanged() {
    TskCustomGroupBox::fontChanged();
    for (TskCheckBox* b : buttons_) b->setFont(font());
}

void TskCheckGroup::resized() {
    TskCustomGroupBox::resized();
    invalidate();
    arrangeButtons();
}

void TskCheckGroup::doClick(Component*) {
    newClick();
    const Form* f = form();
    // OnClick always passes the group as sender, never the button that changed.
    if (!isLoading() && !(f && f->isLoading()) && onClick) onClick(this);
}

void TskCheckGroup::focusGained() {
    TskCustomGroupBox::focusGained();
    focusUpdate();
}

void TskCheckGroup::focusUpdate() {
    // Focus given to the group moves on to its first button, if that button can take focus.
    if (!buttons_.empty() && buttons_.front()->canFocus()) buttons_.front()->setFocus();
}

} // namespace orvo::skin
