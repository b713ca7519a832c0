/*
 * Keeps every stored setting of the embedded-part record as a key that joins a store name, a
 * pointer to the record's field and that field's default. GetKeys rebuilds the list on each call
 * against this object's fields. The constructor applies the defaults, LoadDrawParam reads each key
 * from the store, and SaveDrawParam writes them back. Pages 1 to 8 each get their own group, and
 * the main page gets "PreCom". Pages 3 to 7 share their anchor-group members through
 * AddAnchorGroup, and GetAnchorGroup maps a page number to those records.
 */
#include "embed/PreComParam.h"

#include "host/Help.h"
#include "host/YorFile.h"

namespace {

// Builds the key list: "CPreCom" followed by "D_mSub<n>/<member>" or "PreCom/<member>".
class CPreComKeyList {
public:
    // Keys are appended to the caller's vector, so GetKeys returns what this list built.
    explicit CPreComKeyList(std::vector<CPreComKey>& keys) : m_keys(keys) {}

    // The group holds for every Add until the next SetGroup: "D_mSub3" with "m_nSlabT" gives
    // "CPreComD_mSub3/m_nSlabT".
    void SetGroup(LPCTSTR lpszGroup) { m_strGroup = lpszGroup; }

    // Each overload points the new key at one field of its own type and records the default that
    // the constructor and LoadDrawParam fall back to.
    void Add(LPCTSTR lpszMember, int& nValue, int nDefault) {
        CPreComKey& key = Append(lpszMember);
        key.pInt = &nValue;
        key.nDefault = nDefault;
    }
    void Add(LPCTSTR lpszMember, double& dValue, double dDefault) {
        CPreComKey& key = Append(lpszMember);
        key.pDouble = &dValue;
        key.dDefault = dDefault;
    }
    void Add(LPCTSTR lpszMember, CString& strValue, LPCTSTR lpszDefault) {
        CPreComKey& key = Append(lpszMember);
        key.pString = &strValue;
        key.lpszDefault = lpszDefault;
    }

    // The members pages 3 to 7 share, from the class index to the bar spacing, in stored order; a page
    // anchored by an angle keeps its designation in place of the bar diameter.
    void AddAnchorGroup(CPreComAnchorGroup& group, CString* pJGStyle, int nCa, int nB1, int nB) {
        Add("m_nConLevel", group.m_nConLevel, 0);
        if (pJGStyle)
            Add("m_strJGStyle", *pJGStyle, "L30x3");
        else
            Add("m_nSteelD", group.m_nSteelD, 8);
        Add("m_nSteelN0", group.m_nSteelN0, 2);
        Add("m_nSteelN1", group.m_nSteelN1, 2);
        Add("m_nSlabScale", group.m_nSlabScale, 0);
        Add("m_nSlabT", group.m_nSlabT, 8);
        Add("m_nAnchorLa", group.m_nAnchorLa, 250);
        // The page decides these three defaults; page 5 passes 50, 70 and 48, while page 3 passes
        // 40, 70 and 45.
        Add("m_nSteelCa", group.m_nSteelCa, nCa);
        Add("m_nSteelB1", group.m_nSteelB1, nB1);
        Add("m_nSteelCb", group.m_nSteelCb, 40);
        Add("m_nSteelB", group.m_nSteelB, nB);
    }

    // The choices of a page's lists beside its numbers: K and the load case (nLoadCase by default).
    void AddChoices(CPreComAnchorGroup& group, int nLoadCase) {
        // The load case's default comes from the caller: 0 (拉) on pages 3, 4 and 7, and 1 (剪) on
        // pages 5 and 6.
        Add("m_nFactorK", group.m_nFactorK, 0);
        Add("m_nLoadCase", group.m_nLoadCase, nLoadCase);
    }

    void AddForces(CPreComForces& forces) {
        Add("m_dForceN", forces.m_dForceN, 1.0);
        Add("m_dForceV", forces.m_dForceV, 1.0);
        Add("m_dForceM", forces.m_dForceM, 1.0);
    }

private:
    // Returns the new element, which the caller fills before any later push_back can move it.
    CPreComKey& Append(LPCTSTR lpszMember) {
        CPreComKey key;
        key.strKey = "CPreCom" + m_strGroup + "/" + lpszMember;
        m_keys.push_back(key);
        return m_keys.back();
    }

    std::vector<CPreComKey>& m_keys;
    CString m_strGroup;
};

}  // namespace

// The defaults come from the same list that LoadDrawParam and SaveDrawParam use, so each field has
// a single default across all three.
CPreComParam::CPreComParam() {
    for (const CPreComKey& key : GetKeys()) {
        if (key.pInt) *key.pInt = key.nDefault;
        if (key.pDouble) *key.pDouble = key.dDefault;
        if (key.pString) *key.pString = key.lpszDefault;
    }
}

// The pointers aim into this object, so the list holds only while this object lives; the order of
// the Add calls is the stored order.
std::vector<CPreComKey> CPreComParam::GetKeys() {
    std::vector<CPreComKey> keys;
    CPreComKeyList list(keys);

    list.SetGroup("D_mSub1");
    list.Add("m_nSteelD", m_Sub1.m_nSteelD, 6);
    list.Add("m_nSlabT", m_Sub1.m_nSlabT, 6);
    list.Add("m_nAnchorLa", m_Sub1.m_nAnchorLa, 250);
    list.Add("m_nSteelCa", m_Sub1.m_nSteelCa, 40);
    list.Add("m_nSteelB", m_Sub1.m_nSteelB, 45);
    list.Add("m_nSteelN", m_Sub1.m_nSteelN, 1);

    list.SetGroup("D_mSub2");
    list.Add("m_nSteelD", m_Sub2.m_nSteelD, 6);
    // The narrowest angle whose leg less its thickness, 36 − 3, takes a bar's least lap of 30 mm.
    list.Add("m_strJGStyle", m_Sub2.m_strJGStyle, "L36x3");
    list.Add("m_nLW", m_Sub2.m_nLW, 30);
    list.Add("m_nAnchorLa", m_Sub2.m_nAnchorLa, 250);
    list.Add("m_nSteelCa", m_Sub2.m_nSteelCa, 35);
    list.Add("m_nSteelB", m_Sub2.m_nSteelB, 45);
    list.Add("m_nSteelN", m_Sub2.m_nSteelN, 1);

    list.SetGroup("D_mSub3");
    // Page 3 keeps bar diameters (no designation) and takes the forces N, V and M; pages 5 and 6
    // take no forces.
    list.AddAnchorGroup(m_Sub3, nullptr, 40, 70, 45);
    list.Add("m_nShearE", m_Sub3.m_nShearE, 8);
    list.AddForces(m_Sub3);
    list.AddChoices(m_Sub3, 0);

    list.SetGroup("D_mSub4");
    list.AddAnchorGroup(m_Sub4, &m_Sub4.m_strJGStyle, 40, 45, 45);
    list.Add("m_nSlabBe", m_Sub4.m_nSlabBe, 40);
    list.Add("m_nSlabTe", m_Sub4.m_nSlabTe, 6);
    list.AddForces(m_Sub4);
    list.AddChoices(m_Sub4, 0);

    list.SetGroup("D_mSub5");
    list.AddAnchorGroup(m_Sub5, nullptr, 50, 70, 48);
    list.Add("m_nWanSteelD1", m_Sub5.m_nWanSteelD1, 8);
    list.Add("m_nWanSteelN", m_Sub5.m_nWanSteelN, 1);
    list.Add("m_nLW", m_Sub5.m_nLW, 70);
    list.Add("m_nWanAnchorLa", m_Sub5.m_nWanAnchorLa, 250);
    list.Add("m_dWanAngle", m_Sub5.m_dWanAngle, 30.0);
    list.AddChoices(m_Sub5, 1);

    list.SetGroup("D_mSub6");
    list.AddAnchorGroup(m_Sub6, nullptr, 40, 70, 48);
    list.Add("m_nShearBv", m_Sub6.m_nShearBv, 20);
    list.Add("m_nShearHv", m_Sub6.m_nShearHv, 10);
    list.Add("m_nShearTv", m_Sub6.m_nShearTv, 6);
    list.AddChoices(m_Sub6, 1);

    list.SetGroup("D_mSub7");
    list.AddAnchorGroup(m_Sub7, nullptr, 40, 70, 45);
    list.Add("m_nSlabBe", m_Sub7.m_nSlabBe, 24);
    list.Add("m_nSlabTe", m_Sub7.m_nSlabTe, 6);
    list.AddForces(m_Sub7);
    list.AddChoices(m_Sub7, 0);

    list.SetGroup("D_mSub8");
    list.Add("m_nSteelD", m_Sub8.m_nSteelD, 8);
    list.Add("m_nSteelDb", m_Sub8.m_nSteelDb, 60);
    list.Add("m_nSteelLw", m_Sub8.m_nSteelLw, 60);
    list.Add("m_nSteelLn", m_Sub8.m_nSteelLn, 240);

    list.SetGroup("PreCom");
    list.Add("m_nSubSelect", m_nSubSelect, 3);
    list.Add("m_strName", m_strName, "M-1");
    list.Add("m_nDraw", m_nDraw, 5);
    list.Add("m_bIsDim", m_bIsDim, 1);
    list.Add("m_bIsLeft", m_bIsLeft, 1);
    list.Add("m_bIsRight", m_bIsRight, 1);
    return keys;
}

// nSub 5 gives groups[2], which is &m_Sub5; pages 1, 2 and 8 are not anchor groups and give
// nullptr, as does any other number.
CPreComAnchorGroup* CPreComParam::GetAnchorGroup(int nSub) {
    CPreComAnchorGroup* groups[] = {&m_Sub3, &m_Sub4, &m_Sub5, &m_Sub6, &m_Sub7};
    return nSub >= 3 && nSub <= 7 ? groups[nSub - 3] : nullptr;
}

// Every key is read over its field, and each read is given the key's default.
void CPreComParam::LoadDrawParam() {
    for (const CPreComKey& key : GetKeys()) {
        if (key.pInt) CYorFile::GetValue(key.strKey, *key.pInt, key.nDefault);
        if (key.pDouble) CYorFile::GetValue(key.strKey, *key.pDouble, key.dDefault);
        if (key.pString) CYorFile::GetValue(key.strKey, *key.pString, key.lpszDefault);
    }
}

// With isSent, the keys it accepts are written only after TakeDrawingKeysWritten, while all the
// others are written before that call; without it, every key is written once, in list order.
void CPreComParam::SaveDrawParam(const std::function<BOOL(const CString& strKey)>& isSent) {
    const std::vector<CPreComKey> keys = GetKeys();
    auto write = [](const CPreComKey& key) {
        if (key.pInt) CYorFile::SetValue(key.strKey, *key.pInt);
        if (key.pDouble) CYorFile::SetValue(key.strKey, *key.pDouble);
        if (key.pString) CYorFile::SetValue(key.strKey, static_cast<LPCTSTR>(*key.pString));
    };
    if (isSent) {
        for (const CPreComKey& key : keys)
            if (!isSent(key.strKey)) write(key);
        // Called only when isSent is given, between the two passes over the keys.
        qelt::host::TakeDrawingKeysWritten();
    }
    for (const CPreComKey& key : keys)
        if (!isSent || isSent(key.strKey)) write(key);
}

// Shows the help for this page and returns 1.
BOOL CPreComParam::OnHelpInfo(HELPINFO*) {
    AdsHelp("Qelt", "YMJJS", 0);
    return 1;
}
