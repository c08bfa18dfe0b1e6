// Texts the routines show or write.
#pragma once

#include <string_view>

namespace loan {

inline constexpr std::string_view kNoLoan = "不能贷款";
inline constexpr std::string_view kYuan = "元";
inline constexpr std::string_view kYears = "年";
inline constexpr std::string_view kBadBuildYear = "请填写正确的年限";
inline constexpr std::string_view kAmountTooLarge = "贷款金额要小于可贷款金额";

}  // namespace loan
