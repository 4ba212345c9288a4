#pragma once

#include "WinControl.h"

#include <string>

namespace orvo {

enum class EditCharCase { Normal, Upper, Lower };

// A single-line text editor: caret, selection by mouse and keys, typing, deleting, the system clipboard,
// AutoSelect on entry, ReadOnly, MaxLength and a change event. The text may be restricted to a part of the
// client area, and the client area may be inset by a border the control (or a subclass) draws.
class Edit : public WinControl {
public:
    explicit Edit(Component* owner);
    const char* className() const override { return "TEdit"; }

    bool autoSelect() const { return autoSelect_; }
    void setAutoSelect(bool v) { autoSelect_ = v; }
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool v);
    // 0: no limit. Limits what the user types or pastes, not what the program sets.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int v) { maxLength_ = v < 0 ? 0 : v; }
    bool hideSelection() const { return hideSelection_; }
    void setHideSelection(bool v);
    char passwordChar() const { return passwordChar_; }
    void setPasswordChar(char v);
    EditCharCase charCase() const { return charCase_; }
    void setCharCase(EditCharCase v);
    bool borderSingle() const { return borderSingle_; }
    void setBorderSingle(bool v);
    // Text that fits is shown against the right edge.
    bool alignRight() const { return alignRight_; }
    void setAlignRight(bool v);

    // Caret and selection, as character positions.
    int selStart() const;
    int selLength() const;
    void setSelStart(int v);
    void setSelLength(int v);
    std::string selText() const;
    void selectAll();
    int caretPos() const { return caret_; }

    // Clipboard requests; a subclass may refuse them.
    virtual void cutToClipboard();
    virtual void copyToClipboard();
    virtual void pasteFromClipboard();

    // Width of the frame around the client area, on every side.
    int borderWidth() const { return borderWidth_; }
    int clientWidth() const { return width() - 2 * borderWidth_; }
    int clientHeight() const { return height() - 2 * borderWidth_; }
    // The part of the client area (client coordinates) the text is laid out in.
    Rect textArea() const;
    void setTextArea(const Rect& r);

    void paint(Canvas& canvas) override;
    void mouseDown(MouseButton button, ShiftState shift, int x, int y) override;
    void mouseMove(ShiftState shift, int x, int y) override;
    void mouseUp(MouseButton button, ShiftState shift, int x, int y) override;
    void keyDown(int& key, ShiftState shift) override;
    void keyPress(char& key) override;
    bool wantsKey(int key) const override;
    void focusGained() override;
    void focusLost() override;

    NotifyEvent onChange;

protected:
    void setBorderWidth(int v);
    void textChanged() override;
    virtual void change();
    // Replaces the selection as the user would (MaxLength applies); false when refused.
    bool insertText(const std::string& s);

private:
    std::string shownText() const;
    int positionAt(int x) const;
    int caretX(int pos) const;
    int textOriginX() const;
    void moveCaret(int pos, bool extend);
    void deleteSelection();
    void scrollToCaret();
    void setTextKeepingCaret(const std::string& t, int caret);

    bool autoSelect_ = true;
    bool readOnly_ = false;
    int maxLength_ = 0;
    bool hideSelection_ = true;
    char passwordChar_ = 0;
    EditCharCase charCase_ = EditCharCase::Normal;
    bool borderSingle_ = true;
    bool alignRight_ = false;
    int borderWidth_ = 2;
    Rect textArea_;
    bool hasTextArea_ = false;

    int anchor_ = 0;
    int caret_ = 0;
    int scroll_ = 0; // pixels of text scrolled out on the left
    bool selecting_ = false;
    bool focusByMouse_ = false;
    bool keepCaret_ = false;
};

} // namespace orvo
