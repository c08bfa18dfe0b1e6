// The names of the window's controls, as routines and the layout address them.
#pragma once

#include <string_view>

namespace loan {

inline constexpr std::string_view 编辑框1 = "编辑框1";
inline constexpr std::string_view 编辑框2 = "编辑框2";
inline constexpr std::string_view 编辑框3 = "编辑框3";
inline constexpr std::string_view 编辑框4 = "编辑框4";
inline constexpr std::string_view 编辑框5 = "编辑框5";
inline constexpr std::string_view 编辑框6 = "编辑框6";
inline constexpr std::string_view 编辑框7 = "编辑框7";
inline constexpr std::string_view 编辑框8 = "编辑框8";
inline constexpr std::string_view 编辑框9 = "编辑框9";
inline constexpr std::string_view 编辑框10 = "编辑框10";
inline constexpr std::string_view 编辑框11 = "编辑框11";
inline constexpr std::string_view 编辑框12 = "编辑框12";
inline constexpr std::string_view 编辑框13 = "编辑框13";
inline constexpr std::string_view 编辑框14 = "编辑框14";
inline constexpr std::string_view 编辑框15 = "编辑框15";
inline constexpr std::string_view 编辑框16 = "编辑框16";
inline constexpr std::string_view 编辑框17 = "编辑框17";
inline constexpr std::string_view 组合框1 = "组合框1";
inline constexpr std::string_view 组合框2 = "组合框2";
inline constexpr std::string_view 组合框3 = "组合框3";
inline constexpr std::string_view 组合框4 = "组合框4";
inline constexpr std::string_view 组合框5 = "组合框5";
inline constexpr std::string_view 单选框1 = "单选框1";
inline constexpr std::string_view 单选框2 = "单选框2";
inline constexpr std::string_view 单选框3 = "单选框3";
inline constexpr std::string_view 单选框4 = "单选框4";
inline constexpr std::string_view 单选框5 = "单选框5";
inline constexpr std::string_view 按钮1 = "按钮1";
inline constexpr std::string_view 图片框1 = "图片框1";
inline constexpr std::string_view 标签 = "标签";
inline constexpr std::string_view 标签1 = "标签1";
inline constexpr std::string_view 标签2 = "标签2";
inline constexpr std::string_view 标签3 = "标签3";
inline constexpr std::string_view 标签4 = "标签4";
inline constexpr std::string_view 标签5 = "标签5";
inline constexpr std::string_view 标签6 = "标签6";
inline constexpr std::string_view 标签7 = "标签7";
inline constexpr std::string_view 标签8 = "标签8";
inline constexpr std::string_view 标签9 = "标签9";
inline constexpr std::string_view 标签10 = "标签10";
inline constexpr std::string_view 标签11 = "标签11";
inline constexpr std::string_view 标签12 = "标签12";
inline constexpr std::string_view 标签13 = "标签13";
inline constexpr std::string_view 标签14 = "标签14";
inline constexpr std::string_view 标签15 = "标签15";
inline constexpr std::string_view 标签16 = "标签16";
inline constexpr std::string_view 标签17 = "标签17";
inline constexpr std::string_view 标签18 = "标签18";
inline constexpr std::string_view 标签19 = "标签19";
inline constexpr std::string_view 标签20 = "标签20";
inline constexpr std::string_view 分组框1 = "分组框1";
inline constexpr std::string_view 分组框2 = "分组框2";
inline constexpr std::string_view 分组框3 = "分组框3";
inline constexpr std::string_view 分组框4 = "分组框4";
inline constexpr std::string_view 分组框5 = "分组框5";

}  // namespace loan
