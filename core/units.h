#pragma once
// The units of the main window as the actions see them: their properties, without any toolkit.
// Each front end implements the kinds over its own widgets.

#include <string>
#include <string_view>

#include "core/colour.h"

namespace brelquin {

class EditBox {
  public:
    virtual ~EditBox() = default;
    // A several-line box reads back exactly the text that was set, its lines separated by "\r\n".
    virtual std::string text() const = 0;
    virtual void setText(std::string_view text) = 0;
    // The same result as setText(text() + more), at a cost that depends only on `more`.
    virtual void append(std::string_view more) = 0;
    // Repaints the box at once.
    virtual void setTextColour(Colour colour) = 0;
};

class Label {
  public:
    virtual ~Label() = default;
    virtual std::string caption() const = 0;
    // Replaces the caption and repaints the label at once.
    virtual void setCaption(std::string_view caption) = 0;
};

class Button {
  public:
    virtual ~Button() = default;
    // A disabled button is drawn greyed and takes neither clicks, nor Space, nor the focus.
    virtual void setDisabled(bool disabled) = 0;
};

class ListBox {
  public:
    virtual ~ListBox() = default;
    // The 0-based index of the selected item, or -1.
    virtual int currentSelection() const = 0;
    // The item's text; empty for an index outside the items.
    virtual std::string itemText(int index) const = 0;
};

// The units that the actions read and write; the front end owns them.
struct Units {
    EditBox& 编辑框1;  // folder box
    EditBox& 编辑框2;  // file-list box
    EditBox& 编辑框3;  // extension box
    EditBox& 编辑框4;  // preview box
    EditBox& 编辑框5;  // start-number box
    EditBox& 日志框;   // log box
    Label& 标签1;
    Label& 标签2;  // number of picked files
    Label& 标签3;
    Label& 标签4;   // "." and the extension
    Label& 标签5;   // credit line
    Button& 按钮1;  // 选择
    Button& 按钮2;  // 读取文件列表
    Button& 按钮3;  // 预处理
    Button& 按钮4;  // 开始整理
    ListBox& 列表框1;
};

}  // namespace brelquin
