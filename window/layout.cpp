#include "window/layout.h"

#include <array>

#include "loan/controls.h"
#include "loan/routines.h"

namespace window {

using namespace loan;
using platform::Binding;
using platform::Border;
using platform::Colour;
using platform::ComboItem;
using platform::ControlKind;
using platform::ControlSpec;
using platform::Event;
using platform::FontSpec;
using platform::InputKind;
using platform::kBlack;
using platform::kBlue;
using platform::kGrey;
using platform::kSilver;
using platform::kWhite;
using platform::kWindowColour;
using platform::Rect;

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

constexpr std::array<ComboItem, 3> kFundLoanItems{{{"0次", 0}, {"1次", 1}, {"2次", 2}}};
constexpr std::array<ComboItem, 4> kBankLoanItems{{{"0次", 0}, {"1次", 1}, {"2次", 2}, {"3次", 3}}};
constexpr std::array<ComboItem, 4> kRetirementItems{
    {{"男60退休", 65}, {"女55退休", 60}, {"男特殊工种55退休", 55}, {"女特殊工种50退休", 50}}};

// A label; `box` is the control it names, so that assistive tools announce
// the two together.
constexpr ControlSpec Label(std::string_view name, Rect rect, std::string_view caption, std::string_view box,
                            Colour colour = kBlack) {
  ControlSpec spec;
  spec.name = name;
  spec.kind = ControlKind::Label;
  spec.rect = rect;
  spec.text = caption;
  spec.buddy = box;
  spec.textColour = colour;
  return spec;
}

constexpr ControlSpec Group(std::string_view name, Rect rect) {
  ControlSpec spec;
  spec.name = name;
  spec.kind = ControlKind::GroupBox;
  spec.rect = rect;
  return spec;
}

// A derived value: disabled, read-only, with a flat line border.
constexpr ControlSpec Output(std::string_view name, Rect rect, Colour text, Colour background, bool centred = false) {
  ControlSpec spec;
  spec.name = name;
  spec.kind = ControlKind::EditBox;
  spec.rect = rect;
  spec.disabled = true;
  spec.input = InputKind::ReadOnly;
  spec.border = Border::Line;
  spec.textColour = text;
  spec.background = background;
  spec.centred = centred;
  return spec;
}

constexpr ControlSpec WholeNumber(std::string_view name, Rect rect, bool disabled, int tab, int maxLength,
                                  Colour background) {
  ControlSpec spec;
  spec.name = name;
  spec.kind = ControlKind::EditBox;
  spec.rect = rect;
  spec.disabled = disabled;
  spec.tabOrder = tab;
  spec.input = InputKind::WholeNumber;
  spec.maxLength = maxLength;
  spec.border = Border::Sunken;
  spec.background = background;
  return spec;
}

constexpr ControlSpec Combo(std::string_view name, Rect rect, bool disabled, int tab,
                            std::span<const ComboItem> items) {
  ControlSpec spec;
  spec.name = name;
  spec.kind = ControlKind::ComboBox;
  spec.rect = rect;
  spec.disabled = disabled;
  spec.tabOrder = tab;
  spec.items = items;
  spec.background = kWhite;
  return spec;
}

constexpr ControlSpec Radio(std::string_view name, std::string_view group, Rect rect, int tab, std::string_view caption,
                            bool checked = false) {
  ControlSpec spec;
  spec.name = name;
  spec.kind = ControlKind::RadioBox;
  spec.container = group;
  spec.rect = rect;
  spec.tabOrder = tab;
  spec.text = caption;
  spec.checked = checked;
  return spec;
}

constexpr ControlSpec Picture() {
  ControlSpec spec;
  spec.name = 图片框1;
  spec.kind = ControlKind::PicBox;
  spec.rect = {580, 158, 208, 329};
  spec.border = Border::Line;
  return spec;
}

constexpr ControlSpec Help() {
  ControlSpec spec;
  spec.name = 编辑框17;
  spec.kind = ControlKind::EditBox;
  spec.container = 分组框3;
  spec.rect = {47, 21, 120, 120};
  spec.tabOrder = 0;
  spec.text = kHelpText;
  spec.multiline = true;
  return spec;
}

constexpr ControlSpec LoanableAmount() {
  ControlSpec spec = Output(编辑框7, {37, 451, 142, 24}, kBlue, kWhite, true);
  spec.font = FontSpec{"", 12, true};
  return spec;
}

constexpr ControlSpec CalculateButton() {
  ControlSpec spec;
  spec.name = 按钮1;
  spec.kind = ControlKind::Button;
  spec.rect = {37, 341, 145, 65};
  spec.tabOrder = 17;
  spec.text = "贷款计算";
  spec.font = FontSpec{"仿宋", 21, true};
  return spec;
}

constexpr ControlSpec Retirement() {
  ControlSpec spec = Combo(组合框3, {144, 108, 128, 20}, false, 7, kRetirementItems);
  spec.extraItemHeight = 1;
  return spec;
}

// In stacking order, the first on top: the group boxes at the end lie
// beneath everything that overlaps them.
const std::array<ControlSpec, 55> kControls{
    Picture(),
    Help(),
    Group(分组框3, {581, 0, 208, 150}),
    Output(编辑框16, {334, 383, 48, 23}, kGrey, kSilver),
    Label(标签20, {217, 385, 100, 16}, "公积金可贷款年限", 编辑框16),
    Output(编辑框15, {486, 383, 48, 23}, kGrey, kSilver),
    Label(标签19, {400, 383, 72, 24}, "按房款可贷款", 编辑框15),
    Output(编辑框14, {486, 346, 48, 23}, kGrey, kSilver),
    Label(标签18, {400, 346, 72, 24}, "按基数可贷款", 编辑框14),
    Combo(组合框5, {484, 215, 50, 23}, true, 14, kBankLoanItems),
    Label(标签17, {396, 217, 80, 16}, "银行贷款次数：", 组合框5),
    Combo(组合框4, {334, 215, 50, 23}, true, 13, kFundLoanItems),
    Label(标签16, {232, 217, 88, 16}, "公积金贷款次数：", 组合框4),
    Radio(单选框5, 分组框2, {48, 64, 152, 16}, 12, "预购存量房（二手房）"),
    Radio(单选框4, 分组框2, {48, 23, 128, 16}, 9, "预购商品房（新房）"),
    Radio(单选框3, 分组框1, {388, 22, 128, 20}, 2, "夫妻借款人单独所有"),
    Radio(单选框2, 分组框1, {48, 22, 96, 20}, 0, "单身单独所有", true),
    Radio(单选框1, 分组框1, {217, 22, 104, 20}, 1, "夫妻共同共有"),
    Label(标签15, {400, 310, 72, 24}, "房屋贷款比例", 编辑框11),
    Label(标签14, {217, 349, 100, 16}, "房屋最高贷款年限", 编辑框13),
    Label(标签13, {216, 313, 100, 16}, "个人最高贷款年限", 编辑框12),
    Output(编辑框13, {334, 347, 48, 23}, kGrey, kSilver),
    Output(编辑框12, {334, 310, 48, 23}, kGrey, kSilver),
    Output(编辑框11, {486, 310, 48, 23}, kGrey, kSilver),
    Retirement(),
    Label(标签12, {37, 108, 96, 16}, "借款人退休年龄：", 组合框3),
    Output(编辑框10, {438, 452, 96, 23}, kBlue, kWhite, true),
    Label(标签11, {348, 452, 84, 24}, "最多贷款年限：", 编辑框10, kBlue),
    Output(编辑框9, {438, 420, 96, 23}, kBlue, kWhite, true),
    Label(标签10, {348, 422, 84, 24}, "最少贷款年限：", 编辑框9, kBlue),
    WholeNumber(编辑框8, {214, 452, 96, 23}, true, 8, 6, kGrey),
    Label(标签9, {223, 422, 85, 24}, "您想贷款额度：", 编辑框8),
    LoanableAmount(),
    Label(标签8, {37, 422, 96, 24}, "可以贷款额度：", 编辑框7, kBlue),
    CalculateButton(),
    WholeNumber(编辑框6, {96, 306, 80, 23}, false, 16, 7, kWhite),
    Label(标签7, {37, 310, 56, 16}, "房款总价：", 编辑框6),
    WholeNumber(编辑框5, {334, 251, 50, 23}, true, 15, 4, kGrey),
    Combo(组合框2, {484, 174, 50, 23}, true, 11, kBankLoanItems),
    WholeNumber(编辑框4, {484, 60, 50, 23}, true, 6, 4, kWhite),
    WholeNumber(编辑框2, {468, 108, 66, 23}, true, 8, 5, kGrey),
    WholeNumber(编辑框3, {334, 60, 50, 23}, false, 5, 4, kWhite),
    Combo(组合框1, {334, 174, 50, 23}, true, 10, kFundLoanItems),
    Label(标签6, {232, 253, 100, 16}, "填写房屋建成年：", 编辑框5),
    Label(标签5, {396, 176, 80, 16}, "银行贷款次数：", 组合框2),
    Label(标签4, {232, 176, 88, 16}, "公积金贷款次数：", 组合框1),
    Label(标签3, {409, 60, 48, 16}, "现在年：", 编辑框4),
    Label(标签2, {232, 60, 80, 16}, "借款人出生年：", 编辑框3),
    Label(标签1, {294, 108, 170, 16}, "共有人缴存基数(有填写无填0)：", 编辑框2),
    Label(标签, {37, 60, 96, 16}, "借款人缴存基数：", 编辑框1),
    WholeNumber(编辑框1, {144, 60, 66, 23}, false, 4, 5, kWhite),
    Group(分组框1, {16, 0, 560, 150}),
    Group(分组框4, {16, 288, 176, 199}),
    Group(分组框5, {200, 288, 376, 200}),
    Group(分组框2, {16, 151, 560, 135}),
};

#define ROUTINE(name) #name, &name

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

const platform::Layout kLayout{{kCaption, 809, 525}, kControls, kBindings};

}  // namespace

const platform::Layout& BuiltInLayout() { return kLayout; }

}  // namespace window
