// The names of the window's controls, as routines and the layout address them.
// Each says what it holds: an input is the user's, a derived value a routine
// works out from the inputs as they change, a result what the calculation
// gives. The caption is the label in front of the box.
#pragma once

#include <string_view>

namespace loan {

inline constexpr std::string_view 编辑框1 = "编辑框1";  // 借款人缴存基数: borrower's contribution base, input
inline constexpr std::string_view 编辑框2 = "编辑框2";  // 共有人缴存基数: co-owner's contribution base, input
inline constexpr std::string_view 编辑框3 = "编辑框3";  // 借款人出生年: borrower's year of birth, input
inline constexpr std::string_view 编辑框4 = "编辑框4";  // 现在年: the current year, derived (the clock, at start-up)
inline constexpr std::string_view 编辑框5 = "编辑框5";  // 填写房屋建成年: year built, input (second-hand house only)
inline constexpr std::string_view 编辑框6 = "编辑框6";  // 房款总价: house price, input
inline constexpr std::string_view 编辑框7 = "编辑框7";  // 可以贷款额度: loanable amount, result
inline constexpr std::string_view 编辑框8 = "编辑框8";  // 您想贷款额度: desired amount, input
inline constexpr std::string_view 编辑框9 = "编辑框9";  // 最少贷款年限: least years for the desired amount, result
inline constexpr std::string_view 编辑框10 = "编辑框10";  // 最多贷款年限: most years for the desired amount, result
inline constexpr std::string_view 编辑框11 = "编辑框11";  // 房屋贷款比例: share of the price lent, derived
inline constexpr std::string_view 编辑框12 = "编辑框12";  // 个人最高贷款年限: personal maximum years, derived
inline constexpr std::string_view 编辑框13 = "编辑框13";  // 房屋最高贷款年限: house maximum years, derived
inline constexpr std::string_view 编辑框14 = "编辑框14";  // 按基数可贷款: loanable by contribution base, derived
inline constexpr std::string_view 编辑框15 = "编辑框15";  // 按房款可贷款: loanable by price, derived
inline constexpr std::string_view 编辑框16 = "编辑框16";  // 公积金可贷款年限: loanable years, derived
inline constexpr std::string_view 编辑框17 = "编辑框17";  // help on obtaining the contribution base, fixed text
inline constexpr std::string_view 组合框1 = "组合框1";  // 公积金贷款次数: earlier fund loans, input (new house)
inline constexpr std::string_view 组合框2 = "组合框2";  // 银行贷款次数: earlier bank loans, input (new house)
inline constexpr std::string_view 组合框3 = "组合框3";  // 借款人退休年龄: borrower's retirement age, input
inline constexpr std::string_view 组合框4 = "组合框4";  // 公积金贷款次数: earlier fund loans, input (second-hand house)
inline constexpr std::string_view 组合框5 = "组合框5";  // 银行贷款次数: earlier bank loans, input (second-hand house)
inline constexpr std::string_view 单选框1 = "单选框1";  // 夫妻共同共有: joint ownership by a couple, input
inline constexpr std::string_view 单选框2 = "单选框2";  // 单身单独所有: sole ownership, single, input
inline constexpr std::string_view 单选框3 = "单选框3";  // 夫妻借款人单独所有: sole ownership by one spouse, input
inline constexpr std::string_view 单选框4 = "单选框4";  // 预购商品房（新房）: a new house, input
inline constexpr std::string_view 单选框5 = "单选框5";  // 预购存量房（二手房）: a second-hand house, input
inline constexpr std::string_view 按钮1 = "按钮1";      // 贷款计算: the calculate button, input
inline constexpr std::string_view 图片框1 = "图片框1";  // the picture
inline constexpr std::string_view 标签 = "标签";        // label of 编辑框1
inline constexpr std::string_view 标签1 = "标签1";      // label of 编辑框2
inline constexpr std::string_view 标签2 = "标签2";      // label of 编辑框3
inline constexpr std::string_view 标签3 = "标签3";      // label of 编辑框4
inline constexpr std::string_view 标签4 = "标签4";      // label of 组合框1
inline constexpr std::string_view 标签5 = "标签5";      // label of 组合框2
inline constexpr std::string_view 标签6 = "标签6";      // label of 编辑框5
inline constexpr std::string_view 标签7 = "标签7";      // label of 编辑框6
inline constexpr std::string_view 标签8 = "标签8";      // label of 编辑框7
inline constexpr std::string_view 标签9 = "标签9";      // label of 编辑框8
inline constexpr std::string_view 标签10 = "标签10";    // label of 编辑框9
inline constexpr std::string_view 标签11 = "标签11";    // label of 编辑框10
inline constexpr std::string_view 标签12 = "标签12";    // label of 组合框3
inline constexpr std::string_view 标签13 = "标签13";    // label of 编辑框12
inline constexpr std::string_view 标签14 = "标签14";    // label of 编辑框13
inline constexpr std::string_view 标签15 = "标签15";    // label of 编辑框11
inline constexpr std::string_view 标签16 = "标签16";    // label of 组合框4
inline constexpr std::string_view 标签17 = "标签17";    // label of 组合框5
inline constexpr std::string_view 标签18 = "标签18";    // label of 编辑框14
inline constexpr std::string_view 标签19 = "标签19";    // label of 编辑框15
inline constexpr std::string_view 标签20 = "标签20";    // label of 编辑框16
inline constexpr std::string_view 分组框1 = "分组框1";  // group: ownership, bases, years, retirement age
inline constexpr std::string_view 分组框2 = "分组框2";  // group: house type, loan counts, year built
inline constexpr std::string_view 分组框3 = "分组框3";  // group: the help text
inline constexpr std::string_view 分组框4 = "分组框4";  // group: price, calculate, loanable amount
inline constexpr std::string_view 分组框5 = "分组框5";  // group: derived figures, desired amount and its years

}  // namespace loan
