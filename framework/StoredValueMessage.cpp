#include "framework/StoredValueMessage.h"

#include <cctype>
#include <string_view>

#include "host/Numbers.h"
#include "mfc/base/GbkText.h"

namespace {

// A stored value as the refusal names it: whole up to 1024 bytes (a number written out in all its
// 309 digits among them), beyond that its first 40 bytes and its length, so that a damaged store's
// megabyte of text does not fill the screen and the report of the input check.
CString ShownValue(LPCTSTR lpszValue)
{
    constexpr size_t kWholeBytes = 1024, kShownBytes = 40;
    const std::string_view value(lpszValue);
    if (value.size() <= kWholeBytes)
        return lpszValue;
    CString strShown(value.substr(0, qelt::gbk::PrefixLength(value, kShownBytes)));
    CString strTail;
    strTail.Format("…（共%zu字节）", value.size());
    return strShown + strTail;
}

}  // namespace

CString RefusalLabel(LPCTSTR lpszLabel)
{
    // A label laid out on two lines ("最小配筋率\nρmin(%)") is named on one. A label that ends in its
    // own colon or equals sign ("支承条件：", "跨度:", "H=") takes the message's colon in its place; a
    // colon after a digit is kept, as in a scale's "比例 1:".
    CString strLabel(lpszLabel);
    strLabel.Remove('\r');
    strLabel.Remove('\n');
    strLabel.TrimRight();
    const int nLength = strLabel.GetLength();
    if (strLabel.Right(2) == "：")
        return strLabel.Left(nLength - 2);
    if (nLength > 1 && (strLabel[nLength - 1] == '=' ||
                        (strLabel[nLength - 1] == ':' && !isdigit((unsigned char)strLabel[nLength - 2]))))
        return strLabel.Left(nLength - 1);
    return strLabel;
}

CString StoredValueMessage(LPCTSTR lpszLabel, LPCTSTR lpszValue, LPCTSTR lpszBound)
{
    CString strMessage;
    strMessage.Format("%s：存储的值“%s”不可用，应为%s。", (LPCTSTR)RefusalLabel(lpszLabel), (LPCTSTR)ShownValue(lpszValue), lpszBound);
    return strMessage;
}

CString StoredNumberText(double dValue)
{
    CString strText;
    strText.Format("%.15g", dValue);
    return strText;
}

// Limits that no value meets (the lower above the upper, each set by other values of the page) are
// named as such: the value cannot be mended in its own box.
CString StoredRangeBound(double dLower, double dUpper, BOOL bLowerIncluded, BOOL bUpperIncluded)
{
    const BOOL bClosed = bLowerIncluded && bUpperIncluded;
    const BOOL bAny = bClosed ? dLower <= dUpper : dLower < dUpper;
    CString strText;
    if (bClosed && bAny)
        strText.Format("%s与%s之间的数", (LPCTSTR)ftos(dLower), (LPCTSTR)ftos(dUpper));
    else
        strText.Format("%s%s且%s%s的数%s", bLowerIncluded ? "不小于" : "大于", (LPCTSTR)ftos(dLower),
                       bUpperIncluded ? "不大于" : "小于", (LPCTSTR)ftos(dUpper), bAny ? "" : "，没有这样的数，请修改其它参数");
    return strText;
}

CString StoredIntRangeBound(int nLower, int nUpper)
{
    CString strText;
    strText.Format(nLower <= nUpper ? "%d与%d之间的整数" : "不小于%d且不大于%d的整数，没有这样的整数，请修改其它参数",
                   nLower, nUpper);
    return strText;
}

CString StoredNamedWholeBound(int nLower, const char* const* ppNames, int nNames)
{
    CString strText;
    for (int i = 0; i < nNames; i++) {
        CString strItem;
        strItem.Format("%d（%s）", nLower + i, ppNames[i]);
        if (i > 0)
            strText += i + 1 == nNames ? "或" : "、";
        strText += strItem;
    }
    return strText;
}

CString StoredItemsBound(const CStringArray& arrItems)
{
    CString strText = "列表中的一项：";
    for (int i = 0; i < arrItems.GetSize(); i++) {
        if (i > 0)
            strText += "、";
        strText += arrItems[i];
    }
    return strText;
}
