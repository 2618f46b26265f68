#pragma once
// The units of the main window that the actions read and write.

#include "platform/edit_box.h"
#include "platform/unit_adapters.h"

namespace brelquin {

struct Units {
    EditBox 编辑框1;  // folder box
    EditBox 编辑框2;  // file-list box
    EditBox 编辑框3;  // extension box
    EditBox 编辑框4;  // preview box
    EditBox 编辑框5;  // start-number box
    EditBox 日志框;   // log box
    Label 标签1;
    Label 标签2;  // number of picked files
    Label 标签3;
    Label 标签4;  // "." and the extension
    Label 标签5;  // credit line
    Button 按钮1;  // 选择
    Button 按钮2;  // 读取文件列表
    Button 按钮3;  // 预处理
    Button 按钮4;  // 开始整理
    ListBox 列表框1;
};

}  // namespace brelquin
