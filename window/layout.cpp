/*
 * Describes the program's one window as constant data: where each control sits, how it looks and
 * takes input, and which routine answers which event. Small helpers stamp the settings a kind of
 * control shares onto a row, the rows form the control table, and a second table ties events to
 * routines. Both tables and the window's own properties are gathered in one layout object, which a
 * single accessor hands out by reference. No control is created and no event is handled here. The
 * two tables meet only through control names, so a control's row and its bindings must use the
 * same one.
 */
#include "window/layout.h"

#include <array>

#include "loan/controls.h"
#include "loan/routines.h"

namespace window {

using namespace loan;
using platform::Binding;
using platform::Border;
using platform::ComboItem;
using platform::ControlKind;
using platform::ControlSpec;
using platform::Event;
using platform::InputKind;
using platform::kBlue;
using platform::kGrey;
using platform::kSilver;
using platform::kWhite;

// A namespace-scope const normally has internal linkage; the extern declaration in the header,
// seen first, makes this one visible to other files. The breaks are CR LF pairs because a Windows
// multi-line edit box does not break lines on a lone LF.
const std::string_view kHelpText =
    "缴存基数获取方法：\r\n"
    "\r\n"
    "拨打电话：96688\r\n"
    "\r\n"
    "一号键\r\n"
    "\r\n"
    "身份证号码\r\n"
    "\r\n"
    "密码：583174";

namespace {

constexpr std::string_view kCaption =
    "2015年4月20日新政版，本计算程序只提供住房公积金贷款，可贷额度和年限预测，不作为贷款依据";

// Shared by 组合框1 and 组合框4, so an edit here changes the row for new houses and the one for
// second-hand houses alike. Each value equals its position in the list; inserting or reordering
// items would end that match.
constexpr std::array<ComboItem, 3> kFundLoanItems{{{"0次", 0}, {"1次", 1}, {"2次", 2}}};
// Serves 组合框2 and 组合框5, again one for each house type. It runs to 3 where the fund list stops at
// 2.
constexpr std::array<ComboItem, 4> kBankLoanItems{{{"0次", 0}, {"1次", 1}, {"2次", 2}, {"3次", 3}}};
// The number is stored apart from the caption and is not parsed from it: 男60退休 carries 65, while
// 男特殊工种55退休 carries 55. Changing a caption therefore leaves its value as it was.
constexpr std::array<ComboItem, 4> kRetirementItems{
    {{"男60退休", 65}, {"女55退休", 60}, {"男特殊工种55退休", 55}, {"女特殊工种50退休", 50}}};

// Each helper fills in what every control of its kind shares; a row names the
// rest field by field (a rect is {left, top, width, height}).

// A label names the box given as its buddy, so that assistive tools announce
// the two together. The labels are not numbered after their boxes (标签15
// names 编辑框11), and the two rows of loan counts repeat the same captions,
// one row for each house type.
constexpr ControlSpec Label(ControlSpec spec) {
  // The helper works on its own copy of the row and assigns after the row's fields are filled in,
  // so a kind written in a row would be overwritten. The same holds for every field the other
  // helpers set.
  spec.kind = ControlKind::Label;
  return spec;
}

// Only 分组框1, 分组框2 and 分组框3 are named as a container by other rows. The rest of what appears inside
// a frame is placed in window coordinates, as 按钮1 is within 分组框4, so moving a frame here means
// moving those rows too.
constexpr ControlSpec Group(ControlSpec spec) {
  spec.kind = ControlKind::GroupBox;
  return spec;
}

// A derived value or a result: disabled, read-only, with a flat line border.
constexpr ControlSpec Output(ControlSpec spec) {
  spec.kind = ControlKind::EditBox;
  // Set here for every output, which is why no Output row names a tab order: a disabled box cannot
  // take the focus.
  spec.disabled = true;
  // Kept in addition to the disabled state, so that enabling the box would still not open it to
  // typing.
  spec.input = InputKind::ReadOnly;
  spec.border = Border::Line;
  return spec;
}

// Whether the box starts disabled, its length limit and its background stay with the row. Years
// get 4 digits, the contribution bases 5, the desired amount 6 and the house price 7, so the
// largest entry is 9999999, which fits a 32-bit int. Background and disabled state are not linked:
// 编辑框4 starts disabled on white, 编辑框5 disabled on grey.
constexpr ControlSpec WholeNumber(ControlSpec spec) {
  spec.kind = ControlKind::EditBox;
  spec.input = InputKind::WholeNumber;
  spec.border = Border::Sunken;
  return spec;
}

constexpr ControlSpec Combo(ControlSpec spec) {
  spec.kind = ControlKind::ComboBox;
  // Applied to every combo box, including the four loan counts that start disabled, so the
  // background does not show which ones are available.
  spec.background = kWhite;
  return spec;
}

// Every radio row names a container, and its rect counts from that container's corner. 单选框5 at
// {48, 64} in 分组框2 at {16, 151} lands at 64, 215 in the window, level with 组合框4, whose top is 215.
// Moving 分组框2 shifts the radio but not the combo.
constexpr ControlSpec Radio(ControlSpec spec) {
  spec.kind = ControlKind::RadioBox;
  return spec;
}

// In stacking order, the first on top: the group boxes at the end lie
// beneath everything that overlaps them.
//
// Two tab orders are shared on purpose: the help text shares 0 with 单选框2,
// and the desired amount shares 8 with the co-owner's base, which brings the
// desired amount early in the cycle. Among equals the control later in this
// list comes first. The unused 3 changes nothing: only the order counts.
const std::array<ControlSpec, 55> kControls{
    ControlSpec{.name = 图片框1, .kind = ControlKind::PicBox, .rect = {580, 158, 208, 329}, .border = Border::Line},
    ControlSpec{.name = 编辑框17,
                .kind = ControlKind::EditBox,
                .container = 分组框3,
                .rect = {47, 21, 120, 120},
                .tabOrder = 0,
                .text = kHelpText,
                .multiline = true},
    Group({.name = 分组框3, .rect = {581, 0, 208, 150}}),
    Output({.name = 编辑框16, .rect = {334, 383, 48, 23}, .textColour = kGrey, .background = kSilver}),
    Label({.name = 标签20, .rect = {217, 385, 100, 16}, .text = "公积金可贷款年限", .buddy = 编辑框16}),
    Output({.name = 编辑框15, .rect = {486, 383, 48, 23}, .textColour = kGrey, .background = kSilver}),
    Label({.name = 标签19, .rect = {400, 383, 72, 24}, .text = "按房款可贷款", .buddy = 编辑框15}),
    Output({.name = 编辑框14, .rect = {486, 346, 48, 23}, .textColour = kGrey, .background = kSilver}),
    Label({.name = 标签18, .rect = {400, 346, 72, 24}, .text = "按基数可贷款", .buddy = 编辑框14}),
    Combo({.name = 组合框5, .rect = {484, 215, 50, 23}, .disabled = true, .tabOrder = 14, .items = kBankLoanItems}),
    Label({.name = 标签17, .rect = {396, 217, 80, 16}, .text = "银行贷款次数：", .buddy = 组合框5}),
    Combo({.name = 组合框4, .rect = {334, 215, 50, 23}, .disabled = true, .tabOrder = 13, .items = kFundLoanItems}),
    Label({.name = 标签16, .rect = {232, 217, 88, 16}, .text = "公积金贷款次数：", .buddy = 组合框4}),
    Radio({.name = 单选框5,
           .container = 分组框2,
           .rect = {48, 64, 152, 16},
           .tabOrder = 12,
           .text = "预购存量房（二手房）"}),
    Radio({.name = 单选框4,
           .container = 分组框2,
           .rect = {48, 23, 128, 16},
           .tabOrder = 9,
           .text = "预购商品房（新房）"}),
    Radio({.name = 单选框3,
           .container = 分组框1,
           .rect = {388, 22, 128, 20},
           .tabOrder = 2,
           .text = "夫妻借款人单独所有"}),
    Radio({.name = 单选框2,
           .container = 分组框1,
           .rect = {48, 22, 96, 20},
           .tabOrder = 0,
           .text = "单身单独所有",
           .checked = true}),
    Radio({.name = 单选框1, .container = 分组框1, .rect = {217, 22, 104, 20}, .tabOrder = 1, .text = "夫妻共同共有"}),
    Label({.name = 标签15, .rect = {400, 310, 72, 24}, .text = "房屋贷款比例", .buddy = 编辑框11}),
    Label({.name = 标签14, .rect = {217, 349, 100, 16}, .text = "房屋最高贷款年限", .buddy = 编辑框13}),
    Label({.name = 标签13, .rect = {216, 313, 100, 16}, .text = "个人最高贷款年限", .buddy = 编辑框12}),
    Output({.name = 编辑框13, .rect = {334, 347, 48, 23}, .textColour = kGrey, .background = kSilver}),
    Output({.name = 编辑框12, .rect = {334, 310, 48, 23}, .textColour = kGrey, .background = kSilver}),
    Output({.name = 编辑框11, .rect = {486, 310, 48, 23}, .textColour = kGrey, .background = kSilver}),
    Combo(
        {.name = 组合框3, .rect = {144, 108, 128, 20}, .tabOrder = 7, .items = kRetirementItems, .extraItemHeight = 1}),
    Label({.name = 标签12, .rect = {37, 108, 96, 16}, .text = "借款人退休年龄：", .buddy = 组合框3}),
    Output({.name = 编辑框10, .rect = {438, 452, 96, 23}, .textColour = kBlue, .background = kWhite, .centred = true}),
    Label(
        {.name = 标签11, .rect = {348, 452, 84, 24}, .text = "最多贷款年限：", .buddy = 编辑框10, .textColour = kBlue}),
    Output({.name = 编辑框9, .rect = {438, 420, 96, 23}, .textColour = kBlue, .background = kWhite, .centred = true}),
    Label(
        {.name = 标签10, .rect = {348, 422, 84, 24}, .text = "最少贷款年限：", .buddy = 编辑框9, .textColour = kBlue}),
    WholeNumber({.name = 编辑框8,
                 .rect = {214, 452, 96, 23},
                 .disabled = true,
                 .tabOrder = 8,
                 .maxLength = 6,
                 .background = kGrey}),
    Label({.name = 标签9, .rect = {223, 422, 85, 24}, .text = "您想贷款额度：", .buddy = 编辑框8}),
    Output({.name = 编辑框7,
            .rect = {37, 451, 142, 24},
            .textColour = kBlue,
            .background = kWhite,
            .centred = true,
            .font = {.pixelHeight = 12, .bold = true}}),
    Label({.name = 标签8, .rect = {37, 422, 96, 24}, .text = "可以贷款额度：", .buddy = 编辑框7, .textColour = kBlue}),
    ControlSpec{.name = 按钮1,
                .kind = ControlKind::Button,
                .rect = {37, 341, 145, 65},
                .tabOrder = 17,
                .text = "贷款计算",
                .font = {.face = "仿宋", .pixelHeight = 21, .bold = true}},
    WholeNumber({.name = 编辑框6, .rect = {96, 306, 80, 23}, .tabOrder = 16, .maxLength = 7, .background = kWhite}),
    Label({.name = 标签7, .rect = {37, 310, 56, 16}, .text = "房款总价：", .buddy = 编辑框6}),
    WholeNumber({.name = 编辑框5,
                 .rect = {334, 251, 50, 23},
                 .disabled = true,
                 .tabOrder = 15,
                 .maxLength = 4,
                 .background = kGrey}),
    Combo({.name = 组合框2, .rect = {484, 174, 50, 23}, .disabled = true, .tabOrder = 11, .items = kBankLoanItems}),
    WholeNumber({.name = 编辑框4,
                 .rect = {484, 60, 50, 23},
                 .disabled = true,
                 .tabOrder = 6,
                 .maxLength = 4,
                 .background = kWhite}),
    WholeNumber({.name = 编辑框2,
                 .rect = {468, 108, 66, 23},
                 .disabled = true,
                 .tabOrder = 8,
                 .maxLength = 5,
                 .background = kGrey}),
    WholeNumber({.name = 编辑框3, .rect = {334, 60, 50, 23}, .tabOrder = 5, .maxLength = 4, .background = kWhite}),
    Combo({.name = 组合框1, .rect = {334, 174, 50, 23}, .disabled = true, .tabOrder = 10, .items = kFundLoanItems}),
    Label({.name = 标签6, .rect = {232, 253, 100, 16}, .text = "填写房屋建成年：", .buddy = 编辑框5}),
    Label({.name = 标签5, .rect = {396, 176, 80, 16}, .text = "银行贷款次数：", .buddy = 组合框2}),
    Label({.name = 标签4, .rect = {232, 176, 88, 16}, .text = "公积金贷款次数：", .buddy = 组合框1}),
    Label({.name = 标签3, .rect = {409, 60, 48, 16}, .text = "现在年：", .buddy = 编辑框4}),
    Label({.name = 标签2, .rect = {232, 60, 80, 16}, .text = "借款人出生年：", .buddy = 编辑框3}),
    Label({.name = 标签1, .rect = {294, 108, 170, 16}, .text = "共有人缴存基数(有填写无填0)：", .buddy = 编辑框2}),
    Label({.name = 标签, .rect = {37, 60, 96, 16}, .text = "借款人缴存基数：", .buddy = 编辑框1}),
    WholeNumber({.name = 编辑框1, .rect = {144, 60, 66, 23}, .tabOrder = 4, .maxLength = 5, .background = kWhite}),
    Group({.name = 分组框1, .rect = {16, 0, 560, 150}}),
    Group({.name = 分组框4, .rect = {16, 288, 176, 199}}),
    Group({.name = 分组框5, .rect = {200, 288, 376, 200}}),
    Group({.name = 分组框2, .rect = {16, 151, 560, 135}}),
};

// Expands to two initialisers, the routine's name as text and its address, so
// ROUTINE(OnCalculateClicked) gives "OnCalculateClicked", &OnCalculateClicked. It has to be a
// macro because a function cannot turn its argument's spelling into a string; the two can then
// never drift apart.
#define ROUTINE(name) #name, &name

// The size must follow the rows: one too many fails to compile, but one too few leaves an empty
// binding at the end. 编辑框7, 编辑框11, 编辑框12, 编辑框13 and 编辑框16 are outputs, so a content change there
// comes from code setting the text, not from typing, and one routine's result can set off the
// next. 编辑框5 is bound twice, for each change and for leaving the box.
const std::array<Binding, 25> kBindings{{
    {platform::kWindow, Event::Created, ROUTINE(OnWindowCreated)},
    {编辑框3, Event::ContentChanged, ROUTINE(OnPersonalInputChanged)},
    {编辑框4, Event::ContentChanged, ROUTINE(OnPersonalInputChanged)},
    {组合框3, Event::ItemSelected, ROUTINE(OnPersonalInputChanged)},
    {单选框1, Event::Clicked, ROUTINE(OnJointOwnershipClicked)},
    {单选框2, Event::Clicked, ROUTINE(OnSoleOwnershipClicked)},
    {单选框3, Event::Clicked, ROUTINE(OnSoleOwnershipClicked)},
    {单选框4, Event::Clicked, ROUTINE(OnNewHouseClicked)},
    {单选框5, Event::Clicked, ROUTINE(OnSecondHandHouseClicked)},
    {组合框1, Event::ItemSelected, ROUTINE(OnNewHouseLoanCountChanged)},
    {组合框2, Event::ItemSelected, ROUTINE(OnNewHouseLoanCountChanged)},
    {组合框4, Event::ItemSelected, ROUTINE(OnSecondHandLoanCountChanged)},
    {组合框5, Event::ItemSelected, ROUTINE(OnSecondHandLoanCountChanged)},
    {编辑框5, Event::ContentChanged, ROUTINE(OnBuildYearChanged)},
    {编辑框5, Event::LostFocus, ROUTINE(OnBuildYearLostFocus)},
    {编辑框12, Event::ContentChanged, ROUTINE(OnPersonalMaxYearsChanged)},
    {编辑框13, Event::ContentChanged, ROUTINE(OnHouseMaxYearsChanged)},
    {编辑框1, Event::ContentChanged, ROUTINE(OnBaseOrYearsChanged)},
    {编辑框2, Event::ContentChanged, ROUTINE(OnBaseOrYearsChanged)},
    {编辑框16, Event::ContentChanged, ROUTINE(OnBaseOrYearsChanged)},
    {编辑框6, Event::ContentChanged, ROUTINE(OnPriceOrRatioChanged)},
    {编辑框11, Event::ContentChanged, ROUTINE(OnPriceOrRatioChanged)},
    {按钮1, Event::Clicked, ROUTINE(OnCalculateClicked)},
    {编辑框7, Event::ContentChanged, ROUTINE(OnLoanableAmountChanged)},
    {编辑框8, Event::ContentChanged, ROUTINE(OnDesiredAmountChanged)},
}};

#undef ROUTINE

// Defined after both tables because objects in one source file are initialised in order of
// definition. The size has to cover the outermost controls: 分组框3 ends at 581 + 208 = 789 across
// and 分组框5 at 288 + 200 = 488 down.
const platform::Layout kLayout{
    .window = {.caption = kCaption, .width = 809, .height = 525}, .controls = kControls, .bindings = kBindings};

}  // namespace

// Every call returns the same constant object, which lasts as long as the program, so callers may
// keep the reference and must not free it. Initialisation order between source files is not fixed,
// so call it from main onwards, not from another file's global initialiser.
const platform::Layout& BuiltInLayout() { return kLayout; }

}  // namespace window
