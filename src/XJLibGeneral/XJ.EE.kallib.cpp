/*
 * General helpers for a French-language application: item lists looked up by ID or by masked ID,
 * message and input dialogs, tolerant text-to-number parsing, e-mail checks, timestamped unique
 * identifiers, "|"-delimited flag strings, integer-range parsing, date and file-time conversion,
 * moving files to a desktop trash, and a catalogue of measure codes. Unique identifiers share one
 * process-wide set of issued IDs under a mutex. A file deletion goes from DeleteToRecycleBin to
 * the home trash, and only on a cross-device rename to the trash at the top of the file's own file
 * system; both paths end in MoveToTrash, which relies on OpenTrashFolder's checks.
 * MeasureCodeCatalogue is null until InitKallib runs and null again after DoneKallib.
 */
#include "XJ.EE.kallib.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>
#include <unordered_set>

#include "Brel.Dialogs.h"
#include "Plat.Clock.h"
#include "Plat.Debug.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "XJ.EE.CaptionsRes.h"
#include "XJ.Localization.h"
#include "XJ.typesunit.h"

namespace {

// Looks up the localized text for the caption and throws it as plat::Exception; being noreturn
// lets callers such as GetItemByMaskedID end without a return statement.
[[noreturn]] void RaiseCaption(PXJCaption caption) { throw plat::Exception(GetLocalizer().GetRessString(caption)); }

}   // namespace

// ---------------------------------------------------------------------------------------------------------
// Item lists

TXJItemOfList TXJItemList::Items(int Index) const
{
    // The negative test must come before the size_t cast, which would otherwise turn -1 into a
    // huge index; out of range throws EListError naming the index.
    if (Index < 0 || Index >= Count())
        throw plat::EListError("Index de liste hors limites (" + std::to_string(Index) + ")");
    return FItems[std::size_t(Index)];
}

// Appends without checking for an existing ID, so duplicates are kept and every ID lookup then
// finds only the first one.
void TXJItemList::AddItem(std::int32_t ID, const std::string& Desc, const std::string& DescEn, std::int32_t NewID)
{
    FItems.push_back(TXJItemOfList{ID, Desc, DescEn, NewID});
}

// Linear scan in insertion order; returns the first matching position, or -1 when no item has the
// ID.
int TXJItemList::IndexOfID(std::int32_t ID) const
{
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].ID == ID) return static_cast<int>(i);
    return -1;
}

TXJItemOfList TXJItemList::GetItemByID(std::int32_t ID) const
{
    const int i = IndexOfID(ID);
    // Unlike IndexOfID, a missing ID throws the localized invalid-ID error instead of returning
    // -1.
    if (i < 0) RaiseCaption(&STRErreurIdInvalide);
    return FItems[std::size_t(i)];
}

// Compares only the low nbBits bits of each ID and returns the first item in list order that
// matches. Example with nbBits 8: ID 0x1234 gives wanted 0x34, so an item with ID 0x0534 matches.
TXJItemOfList TXJItemList::GetItemByMaskedID(std::int32_t ID, int nbBits) const
{
    if (nbBits < 1 || nbBits > 32) RaiseCaption(&STRNbbitsInvalide);
    // 32 is special-cased because shifting a 32-bit value by 32 is undefined; otherwise 8 gives
    // 0xFF.
    const std::uint32_t mask = nbBits == 32 ? 0xFFFFFFFFu : (std::uint32_t(1) << nbBits) - 1;
    // The unsigned cast makes negative IDs mask by their bit pattern rather than by sign.
    const std::uint32_t wanted = static_cast<std::uint32_t>(ID) & mask;
    for (const TXJItemOfList& item : FItems)
        if ((static_cast<std::uint32_t>(item.ID) & mask) == wanted) return item;
    // Reached only when no item matches under the mask.
    RaiseCaption(&STRErreurIdInvalide);
}

// ---------------------------------------------------------------------------------------------------------
// Dialogs

int FrameMessageDlg(const std::string& Msg, plat::TMsgDlgType DlgType, plat::TSet<plat::TMsgDlgBtn> Buttons,
                    int HelpCtx)
{
    // The frame's message box, always in French; the platform's buttons the frame has no counterpart for
    // (Abort, Ignore, All, ...) are dropped.
    struct TButtonPair {
        plat::TMsgDlgBtn Platform;
        TBrelMsgDlgButton Frame;
    };
    // Only these five buttons have a frame counterpart; the table order has no effect because the
    // result is a set.
    static constexpr TButtonPair pairs[] = {{plat::mbYes, bmbYes},
                                            {plat::mbNo, bmbNo},
                                            {plat::mbOK, bmbOK},
                                            {plat::mbCancel, bmbCancel},
                                            {plat::mbRetry, bmbRetry}};
    TBrelMsgDlgButtons frameButtons;
    for (const TButtonPair& p : pairs)
        if (Buttons.Contains(p.Platform)) frameButtons.Include(p.Frame);
    return LocalizedMessageBox(blFR, Msg, DlgType, frameButtons, HelpCtx);
}

bool InputQueryDlg(const std::string& ACaption, const std::string& APrompt, std::string& Answer)
{
    constexpr std::size_t maxLength = 35;   // what the edit box accepts
    std::string entry = Answer;
    TVeltaLocalizer& loc = GetLocalizer();
    // The localized OK and Cancel captions and the length limit go to the platform dialog; a
    // cancel returns false and leaves Answer untouched.
    if (!plat::UI().InputQuery(ACaption, APrompt, entry, loc.GetRessString(&STROk), loc.GetRessString(&STRAnnuler),
                               int(maxLength)))
        return false;
    // Truncates by characters, not bytes (CharLength and the one-based Copy), and only when the
    // user changed the text. Example: a 40-character entry keeps its first 35.
    if (entry != Answer && plat::CharLength(entry) > maxLength) entry = plat::Copy(entry, 1, maxLength);
    // An empty entry keeps the previous Answer, so the user cannot clear it here, yet the call
    // still returns true.
    if (!entry.empty()) Answer = entry;
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Texts and numbers

bool IsValidEmail(const std::string& Text)
{
    const std::string s = plat::Trim(Text);
    const std::size_t len = plat::CharLength(s);
    bool at = false, dotAfterAt = false;
    long before = 0, middle = 0, after = 0;
    std::size_t p = 0;   // one-based character position
    // Steps by whole UTF-8 characters so that p stays a character position for multibyte text.
    for (std::size_t b = 0; b < s.size(); b += plat::Utf8CharBytes(s, b)) {
        const char c = s[b];
        ++p;
        if (c == '@') {
            at = true;
            if (before == 0) before = long(p) - 1;
        } else if (c == '.') {
            if (at) dotAfterAt = true;
            if (middle == 0) middle = long(p) - 2 - before;
            after = long(len) - long(p);
        }
    }
    return at && dotAfterAt && before > 0 && middle > 0 && after > 0;
}

namespace {

// Base-36 digits shared by the time prefix and the random suffix.
constexpr char IDAlphabet[] = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr int IDAlphabetSize = 36;

// Every identifier issued in the process stays in IssuedIDs, guarded by this mutex, so NewUniqueID
// never hands out the same string twice.
std::mutex IssuedIDsLock;
std::unordered_set<std::string> IssuedIDs;

// Pads to two digits; 7 gives "07".
std::string TwoDigits(int v) { return v < 10 ? "0" + plat::IntToStr(v) : plat::IntToStr(v); }

std::string ThreeDigits(int v)
{
    std::string s = plat::IntToStr(v);
    // Left-pads to three digits; 42 gives "042", and longer numbers are left unchanged.
    return std::string(3 - std::min<std::size_t>(3, s.size()), '0') + s;
}

// Years 2000 to 2035 take one character; any other year two (base 36 of the year less 2000, modulo 1296),
// so identifiers stay unique after 2035 instead of repeating those of 2000.
std::string YearCode(int year)
{
    const int offset = year - 2000;
    if (offset >= 0 && offset < IDAlphabetSize) return std::string(1, IDAlphabet[offset]);
    // The double modulo keeps years before 2000 in 0..1295. Example: 1999 gives offset -1, so v is
    // 1295, "zz"; 2040 gives v 40, "14".
    const int v = ((offset % 1296) + 1296) % 1296;
    return {IDAlphabet[v / IDAlphabetSize], IDAlphabet[v % IDAlphabetSize]};
}

// Month, day and hour each take one base-36 character, then come minutes, seconds and milliseconds
// as decimal digits. Example: 2024-03-15 14:05:09.042 gives "o"+"3"+"f"+"e"+"05"+"09"+"042", that
// is "o3fe0509042".
std::string TimePrefix(plat::TDateTime now)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    plat::DecodeDateTime(now, y, mo, d, h, mi, s, ms);
    return YearCode(y) + IDAlphabet[mo] + IDAlphabet[d] + IDAlphabet[h] + TwoDigits(mi) + TwoDigits(s) +
        ThreeDigits(ms);
}

// Writes v as three base-36 digits, valid for 0..46655. Example: 1300 gives 1, 0 and 4, so "104".
std::string SuffixOf(int v)
{
    return {IDAlphabet[v / (IDAlphabetSize * IDAlphabetSize)], IDAlphabet[v / IDAlphabetSize % IDAlphabetSize],
            IDAlphabet[v % IDAlphabetSize]};
}

}   // namespace

// The lock is held for the whole call, sleeps included, so concurrent callers are served one after
// another.
std::string NewUniqueID()
{
    constexpr int suffixes = IDAlphabetSize * IDAlphabetSize * IDAlphabetSize;
    std::lock_guard<std::mutex> guard(IssuedIDsLock);
    std::string previousPrefix;
    for (int wait = 0; wait < 5000; ++wait) {
        const std::string prefix = TimePrefix(plat::Clock().Now());
        // A repeated prefix means every suffix of that instant is already used, so the loop waits
        // 1 ms and reads the clock again; the first round never sleeps.
        if (wait > 0 && prefix == previousPrefix) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        previousPrefix = prefix;
        plat::IRandom& rnd = plat::Random();
        // Three independent base-36 draws give a uniform start in 0..46655.
        const int drawn =
            (rnd.NextInt(IDAlphabetSize) * IDAlphabetSize + rnd.NextInt(IDAlphabetSize)) * IDAlphabetSize +
            rnd.NextInt(IDAlphabetSize);
        // On a clash, count on from the drawn suffix; when every suffix of this instant is taken, wait
        // for the clock to move on.
        for (int k = 0; k < suffixes; ++k) {
            std::string id = prefix + SuffixOf((drawn + k) % suffixes);
            // insert reports false for an ID already issued, and the walk moves to the next suffix
            // modulo 46656.
            if (IssuedIDs.insert(id).second) return id;
        }
    }
    // Reached after 5000 rounds in which the prefix never got a free suffix.
    throw plat::EInvalidOperation("Impossible de créer un identifiant unique : l'horloge n'avance pas");
}

namespace {

// Flags are Name=Value pairs separated by "|"; readers and writers share these settings so that
// text written by SetFlagText reads back the same way.
void PrepareFlagList(plat::TStringList& sl, const std::string& flags)
{
    sl.Delimiter = '|';
    sl.QuoteChar = '"';
    sl.StrictDelimiter = false;
    sl.SetDelimitedText(flags);
}

// Rebuilds the whole Flags string from the parsed list, stores it back into Flags and returns the
// same text.
std::string SetFlagText(std::string& Flags, const std::string& Name, const std::string& Value)
{
    plat::TStringList sl;
    PrepareFlagList(sl, Flags);
    sl.SetValue(Name, Value);
    Flags = sl.DelimitedText();
    return Flags;
}

}   // namespace

std::string SetFlagBool(std::string& Flags, const std::string& Name, bool Value)
{
    // Booleans are stored as "1" and "0".
    return SetFlagText(Flags, Name, Value ? "1" : "0");
}

std::string SetFlagInt(std::string& Flags, const std::string& Name, int Value)
{
    return SetFlagText(Flags, Name, plat::IntToStr(Value));
}

bool GetFlagBool(const std::string& Flags, const std::string& Name)
{
    plat::TStringList sl;
    PrepareFlagList(sl, Flags);
    // Only the exact value "1" is true; a missing name or any other value is false.
    return sl.Values(Name) == "1";
}

int GetFlagInt(const std::string& Flags, const std::string& Name)
{
    plat::TStringList sl;
    PrepareFlagList(sl, Flags);
    // A missing name or a non-numeric value gives 0.
    return plat::StrToIntDef(sl.Values(Name), 0);
}

namespace {

// Removes the locale's thousand separator, when it has one, and every space, so "1 234" becomes
// "1234".
std::string StripSeparators(const std::string& trimmed, const plat::TFormatSettings& fs)
{
    std::string s = trimmed;
    if (!fs.ThousandSeparator.empty()) s = plat::StringReplace(s, fs.ThousandSeparator, "");
    return plat::StringReplace(s, " ", "");
}

}   // namespace

// Blank text and unparsable text both give 0. A leading decimal separator gets a zero in front,
// after any minus sign. Example with "," as separator: "-,5" becomes "-0,5" and parses to -0.5.
double TolerantStrToFloat(const std::string& Text, const plat::TFormatSettings& fs)
{
    std::string s = plat::Trim(Text);
    if (s.empty()) return 0;
    s = StripSeparators(s, fs);
    const std::string& dec = fs.DecimalSeparator;
    if (!dec.empty()) {
        // compare at position 1 stays valid even when s is just "-", because the position equals
        // the size.
        const std::size_t at = (!s.empty() && s[0] == '-') ? 1 : 0;
        if (s.compare(at, dec.size(), dec) == 0) s.insert(at, "0");
    }
    double d = 0;
    return plat::TryStrToFloat(s, d, fs) ? d : 0;
}

// Uses the user's format settings.
double TolerantStrToFloat(const std::string& Text) { return TolerantStrToFloat(Text, UserFormatSettings); }

int TolerantStrToInt(const std::string& Text, int Default, const plat::TFormatSettings& fs)
{
    const std::string s = plat::Trim(Text);
    // Blank text gives 0, not Default; only text that fails to parse gives Default.
    if (s.empty()) return 0;
    return plat::StrToIntDef(StripSeparators(s, fs), Default);
}

int TolerantStrToInt(const std::string& Text, int Default)
{
    return TolerantStrToInt(Text, Default, UserFormatSettings);
}

bool IntInArray(int Value, std::initializer_list<int> Arr)
{
    for (int v : Arr)
        if (v == Value) return true;
    return false;
}

bool IntInArray(int Value, const std::vector<int>& Arr)
{
    for (int v : Arr)
        if (v == Value) return true;
    return false;
}

bool StrInArray(const std::string& Text, const std::vector<std::string>& Arr, bool CaseSensitive)
{
    // Each element is lowered for the comparison; the lowered copy of Text is computed once and
    // stays empty, unused, in case-sensitive mode.
    const std::string lower = CaseSensitive ? std::string() : plat::AnsiLowerCase(Text);
    for (const std::string& s : Arr)
        if (CaseSensitive ? s == Text : plat::AnsiLowerCase(s) == lower) return true;
    return false;
}

bool IsStrictlyBetween(double Value, double Bound1, double Bound2)
{
    // Bounds may come in either order and are excluded: 5 lies between 10 and 1, 10 does not, and
    // equal bounds never contain anything.
    const double lo = std::min(Bound1, Bound2), hi = std::max(Bound1, Bound2);
    return Value > lo && Value < hi;
}

int IfThenInt(bool Condition, int A, int B) { return Condition ? A : B; }

bool SameTextIgnoringSection(const std::string& A, const std::string& B)
{
    // Removes every "§ " (section sign followed by a space) before an exact comparison, so "§ 3"
    // equals "3".
    return plat::StringReplace(A, "§ ", "") == plat::StringReplace(B, "§ ", "");
}

bool IsSameCodeGroup(int Code, int Other)
{
    // Each row is a pair of equivalent codes. A code outside every row matches nothing, not even
    // itself. Example: 1030 and 1090 match, 1030 and 1031 do not, and 1034 matches only 1034.
    static constexpr int groups[5][2] = {{1030, 1090}, {1031, 1092}, {1032, 1093}, {1033, 1091}, {1034, 1034}};
    for (const auto& g : groups)
        if (Code == g[0] || Code == g[1]) return Other == g[0] || Other == g[1];
    return false;
}

// Parses a comma list of single values and "low-high" ranges into List, cleared first, and returns
// the count. Example: "1,4-6" gives {1,4,5,6} and returns 4; duplicates are kept.
int ParseIntegerRanges(const std::string& Text, std::vector<int>& List)
{
    List.clear();
    plat::TStringList items;
    items.SetCommaText(Text);
    // Checks the size before anything is added, in 64-bit arithmetic so that a huge range cannot
    // overflow the test; exceeding MaxParsedIntegers throws ERangeError.
    auto room = [&List](std::int64_t more) {
        if (std::int64_t(List.size()) + more > MaxParsedIntegers)
            throw plat::ERangeError("Trop d'entiers dans la liste (au plus " + plat::IntToStr(MaxParsedIntegers) + ")");
    };
    for (int i = 0; i < items.Count(); ++i) {
        const std::string& item = items.Get(i);
        const std::size_t dash = item.find('-');
        if (dash == std::string::npos) {
            const int v = plat::StrToInt(item);
            room(1);
            List.push_back(v);
            continue;
        }
        const int low = plat::StrToInt(item.substr(0, dash));
        const int high = plat::StrToInt(item.substr(dash + 1));
        // A reversed range such as "6-4" is skipped without error.
        if (high < low) continue;
        room(std::int64_t(high) - low + 1);
        // The 64-bit counter keeps ++v from overflowing when high is INT_MAX.
        for (std::int64_t v = low; v <= high; ++v) List.push_back(int(v));
    }
    return static_cast<int>(List.size());
}

// ---------------------------------------------------------------------------------------------------------
// Dates and files

std::string DateToDottedText(plat::TDateTime Date)
{
    // Produces "YYYY.MM.DD" with the year padded to four digits; 5 March 2024 gives "2024.03.05".
    int y = 0, m = 0, d = 0;
    plat::DecodeDate(Date, y, m, d);
    std::string year = plat::IntToStr(y);
    if (year.size() < 4) year.insert(0, 4 - year.size(), '0');
    return year + "." + TwoDigits(m) + "." + TwoDigits(d);
}

plat::TDateTime FileTimeToDateTime(std::int64_t FileTime)
{
    // FileTime counts 100-ns ticks, and 864,000,000,000 ticks make a day. Subtracting 109205 days
    // moves the day count to the TDateTime origin, so FileTime 0 gives -109205.
    return static_cast<double>(FileTime) / 864000000000.0 - 109205.0;
}

void DateTimeToFileTime(std::int64_t& FileTime, plat::TDateTime DateTime)
{
    // The exact inverse of FileTimeToDateTime, rounded to the nearest tick.
    FileTime = plat::Round((DateTime + 109205.0) * 864000000000.0);
}

std::string GetWindowsUserName() { return plat::GetCurrentUserName(); }

namespace {

namespace fs = std::filesystem;

// Every byte outside the unreserved characters and "/" as %XX, as the trash information file wants its Path.
std::string PercentEncodePath(const std::string& path)
{
    // Uses upper-case hex digits; "/a b/é" becomes "/a%20b/%C3%A9", one escape per UTF-8 byte.
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~' || c == '/') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Formats the current clock time as "YYYY-MM-DDThh:mm:ss", without fraction or zone, for the
// DeletionDate line.
std::string TrashDeletionDate()
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    plat::DecodeDateTime(plat::Clock().Now(), y, mo, d, h, mi, s, ms);
    std::string year = plat::IntToStr(y);
    if (year.size() < 4) year.insert(0, 4 - year.size(), '0');
    return year + "-" + TwoDigits(mo) + "-" + TwoDigits(d) + "T" + TwoDigits(h) + ":" + TwoDigits(mi) + ":" +
        TwoDigits(s);
}

// Trash failures reach only the debug output, with the system text for err; callers just see false
// or trFailed.
void LogTrash(const std::string& what, const std::string& path, int err)
{
    plat::DebugOutput("Corbeille : " + what + " « " + path + " » : " + std::strerror(err));
}

// A folder of a trash, opened without following links and made when missing: a real folder owned by the
// user; Private asks for mode 0700 as well (a shared file system's trash, which others could have planted).
plat::TFileHandle OpenTrashFolder(int parentFd, const std::string& name, bool Private, const std::string& shown)
{
    // Tries to create the folder first, so a missing one is made, and treats EEXIST as success.
    const bool made = ::mkdirat(parentFd, name.c_str(), 0700) == 0;
    if (!made && errno != EEXIST) {
        LogTrash("création impossible de", shown, errno);
        return {};
    }
    // O_NOFOLLOW makes the open fail on a symbolic link, and O_DIRECTORY fails on anything else
    // that is not a folder.
    plat::TFileHandle fd(::openat(parentFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.Valid()) {
        LogTrash("ouverture refusée (lien ou autre chose qu'un dossier) de", shown, errno);
        return {};
    }
    // Only a folder made here is forced to 0700; an existing one keeps its mode and must pass the
    // check below.
    if (made) ::fchmod(fd.Get(), 0700);   // whatever the umask
    struct stat st;
    // Ownership is compared with the real user ID, and Private demands exactly 0700, with setuid,
    // setgid and sticky bits all clear (the 07777 mask). Any failure returns an empty handle,
    // which callers test with Valid().
    if (::fstat(fd.Get(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() ||
        (Private && (st.st_mode & 07777) != 0700)) {
        LogTrash("dossier refusé (propriétaire ou droits)", shown, EPERM);
        return {};
    }
    return fd;
}

// The home trash: $XDG_DATA_HOME/Trash, else ~/.local/share/Trash.
fs::path HomeTrash()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // XDG_DATA_HOME is used only when it is an absolute path; otherwise HOME must be absolute,
    // else the result is empty.
    if (xdg && *xdg == '/') return fs::path(xdg) / "Trash";
    const char* home = std::getenv("HOME");
    if (!home || *home != '/') return {};
    return fs::path(home) / ".local" / "share" / "Trash";
}

// The top folder of the file system that holds the path: the last parent on the same device.
fs::path MountTop(const fs::path& path)
{
    // lstat gives the device of the entry itself, even when it is a link.
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return {};
    const dev_t dev = st.st_dev;
    fs::path top = path.parent_path();
    // Climbs while the parent is on the same device and stops at the root. Example: for
    // /mnt/usb/docs/a.txt on a device mounted at /mnt/usb, /mnt differs, so the top is /mnt/usb.
    while (top.has_relative_path()) {
        const fs::path up = top.parent_path();
        if (::stat(up.c_str(), &st) != 0 || st.st_dev != dev) break;
        top = up;
    }
    return top;
}

// trOtherDevice tells the caller to try the trash of the file's own file system instead.
enum TTrashResult : std::uint8_t { trDone, trOtherDevice, trFailed };

// Moves the entry into one trash folder (open, checked). pathInInfo is what the information file records.
TTrashResult MoveToTrash(const fs::path& source, int trashFd, const std::string& trashShown,
                         const std::string& pathInInfo)
{
    // files/ and info/ are made when missing but need not be private; the trash folder above them
    // was already checked.
    const plat::TFileHandle files = OpenTrashFolder(trashFd, "files", false, trashShown + "/files");
    const plat::TFileHandle infos = OpenTrashFolder(trashFd, "info", false, trashShown + "/info");
    if (!files.Valid() || !infos.Valid()) return trFailed;
    const std::string base = source.filename().string();
    const std::string info =
        "[Trash Info]\nPath=" + PercentEncodePath(pathInInfo) + "\nDeletionDate=" + TrashDeletionDate() + "\n";
    // Tries the plain name, then name.2, name.3 and so on up to 9999; "a.txt" already taken leads
    // to "a.txt.2".
    for (int n = 1; n < 10000; ++n) {
        const std::string name = n == 1 ? base : base + "." + plat::IntToStr(n);
        const std::string infoName = name + ".trashinfo";
        // The information file, created exclusively, reserves the name.
        const plat::TFileHandle fd(
            ::openat(infos.Get(), infoName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        // EEXIST means another entry already holds this name, so the next number is tried.
        if (!fd.Valid()) {
            if (errno == EEXIST) continue;
            LogTrash("fiche impossible à créer dans", trashShown, errno);
            return trFailed;
        }
        struct stat st;
        // A name already present under files/ without an information file is also skipped; the
        // newly created information file is removed first.
        if (::fstatat(files.Get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            ::unlinkat(infos.Get(), infoName.c_str(), 0);
            continue;
        }
        // The record is fully written and synced before the move, so the moved entry always has
        // its information file.
        const bool written =
            ::write(fd.Get(), info.data(), info.size()) == ssize_t(info.size()) && ::fsync(fd.Get()) == 0;
        if (!written) {
            LogTrash("fiche impossible à écrire dans", trashShown, errno);
            ::unlinkat(infos.Get(), infoName.c_str(), 0);
            return trFailed;
        }
        // The rename is atomic and works only within one file system; on failure the reserved
        // information file is removed.
        if (::renameat(AT_FDCWD, source.c_str(), files.Get(), name.c_str()) == 0) return trDone;
        const int err = errno;
        ::unlinkat(infos.Get(), infoName.c_str(), 0);
        // EXDEV means the entry lives on another device than this trash.
        if (err == EXDEV) return trOtherDevice;
        LogTrash("déplacement impossible de", source.string(), err);
        return trFailed;
    }
    // Every numbered name up to 9999 was taken.
    return trFailed;
}

TTrashResult MoveToHomeTrash(const fs::path& source)
{
    const fs::path trash = HomeTrash();
    if (trash.empty()) return trFailed;
    std::error_code ec;
    // Errors are ignored here; the open on the next line reports a missing parent.
    fs::create_directories(trash.parent_path(), ec);
    // The parent is opened following links; only the Trash folder itself goes through
    // OpenTrashFolder's checks.
    const plat::TFileHandle parent(::open(trash.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parent.Valid()) {
        LogTrash("dossier introuvable", trash.parent_path().string(), errno);
        return trFailed;
    }
    const plat::TFileHandle fd = OpenTrashFolder(parent.Get(), trash.filename().string(), false, trash.string());
    if (!fd.Valid()) return trFailed;
    // The home trash records the absolute source path.
    return MoveToTrash(source, fd.Get(), trash.string(), source.string());
}

// Another file system: $topdir/.Trash-$uid when it is the user's own private folder (made when missing),
// else $topdir/.Trash/$uid when ".Trash" is a real sticky folder; anything else is refused, so a link or a
// folder planted by somebody else never receives the user's files.
bool MoveToTopTrash(const fs::path& source)
{
    const fs::path top = MountTop(source);
    if (top.empty()) return false;
    const plat::TFileHandle topFd(::open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!topFd.Valid()) {
        LogTrash("dossier inaccessible", top.string(), errno);
        return false;
    }
    const std::string uid = std::to_string(::getuid());
    // A top-folder trash records the path relative to the top, as in "docs/a.txt".
    const std::string inInfo = source.lexically_relative(top).string();
    const std::string own = ".Trash-" + uid;
    // The private .Trash-uid folder wins whenever it opens; if the move into it fails, the shared
    // .Trash is not tried.
    if (const plat::TFileHandle fd = OpenTrashFolder(topFd.Get(), own, true, (top / own).string()); fd.Valid())
        return MoveToTrash(source, fd.Get(), (top / own).string(), inInfo) == trDone;
    const plat::TFileHandle shared(::openat(topFd.Get(), ".Trash", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st;
    // Only a real folder (no link, by O_NOFOLLOW) with the sticky bit set is accepted.
    if (!shared.Valid() || ::fstat(shared.Get(), &st) != 0 || !(st.st_mode & S_ISVTX)) {
        plat::DebugOutput("Corbeille : aucune corbeille sûre sur « " + top.string() + " »");
        return false;
    }
    const std::string mine = (top / ".Trash" / uid).string();
    // The user's subfolder inside .Trash must be private, owned by the user and mode 0700.
    const plat::TFileHandle fd = OpenTrashFolder(shared.Get(), uid, true, mine);
    return fd.Valid() && MoveToTrash(source, fd.Get(), mine, inInfo) == trDone;
}

}   // namespace

// Returns true only when the entry was moved into a trash; any error is logged to the debug output
// and gives false.
bool DeleteToRecycleBin(const std::string& FileName)
{
    try {
        if (FileName.empty()) return false;
        std::error_code ec;
        // The path is made absolute and "." and ".." are resolved lexically, without following
        // links.
        fs::path source = fs::absolute(fs::path(FileName), ec).lexically_normal();
        // A trailing slash leaves an empty filename, so the folder itself is taken instead.
        if (!source.has_filename()) source = source.parent_path();   // "folder/"
        // symlink_status makes a dangling link count as existing, and the link itself is what gets
        // moved.
        if (ec || !source.has_filename() || !fs::exists(fs::symlink_status(source, ec))) {
            plat::DebugOutput("Corbeille : « " + FileName + " » introuvable");
            return false;
        }
        const TTrashResult home = MoveToHomeTrash(source);
        // Only a cross-device rename leads to the top-folder trash; any other failure is final.
        if (home != trOtherDevice) return home == trDone;
        return MoveToTopTrash(source);
    } catch (const std::exception& e) {
        plat::DebugOutput("Corbeille : « " + FileName + " » : " + e.what());
        return false;
    } catch (...) {
        plat::DebugOutput("Corbeille : « " + FileName + " » : erreur inconnue");
        return false;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Measure-code catalogue

namespace {

// Each entry is "CODE=description", read as a Name=Value line once it is in the string list.
constexpr const char* MeasureCodeLines[] = {
    "BEA0001=Récupération de chaleur du procédé d'eau chaude sanitaire",
    "BEA0002=Eau chaude sanitaire : mesure 0002",
    "BEA0003=Eau chaude sanitaire : mesure 0003",
    "BEA0004=Eau chaude sanitaire : mesure 0004",
    "BEA0005=Eau chaude sanitaire : mesure 0005",
    "BEA0006=Eau chaude sanitaire : mesure 0006",
    "BEA0007=Eau chaude sanitaire : mesure 0007",
    "CAN0001=Canon à neige efficace",
    "CAN0002=Enneigement artificiel : mesure 0002",
    "CVC1101=Contrôle de la ventilation en période inoccupée",
    "CVC1102=Chauffage, ventilation et climatisation : mesure 1102",
    "CVC1103=Chauffage, ventilation et climatisation : mesure 1103",
    "CVC1105=Chauffage, ventilation et climatisation : mesure 1105",
    "CVC1106=Chauffage, ventilation et climatisation : mesure 1106",
    "CVC1107=Chauffage, ventilation et climatisation : mesure 1107",
    "CVC1110=Chauffage, ventilation et climatisation : mesure 1110",
    "CVC1112=Chauffage, ventilation et climatisation : mesure 1112",
    "CVC1113=Chauffage, ventilation et climatisation : mesure 1113",
    "CVC1199=Autre mesure",
    "CVC1201=Chauffage, ventilation et climatisation : mesure 1201",
    "CVC1202=Chauffage, ventilation et climatisation : mesure 1202",
    "CVC1203=Chauffage, ventilation et climatisation : mesure 1203",
    "CVC1204=Chauffage, ventilation et climatisation : mesure 1204",
    "CVC1205=Chauffage, ventilation et climatisation : mesure 1205",
    "CVC1206=Chauffage, ventilation et climatisation : mesure 1206",
    "CVC1299=Autre mesure",
    "PAX0001=Éclairage de photosynthèse plus efficace",
    "PAX0099=Autre mesure",
    "PBR0002=Broyage plus efficace",
    "PBR0003=Broyage : mesure 0003",
    "PBR0099=Autre mesure de broyage",
    "PCH0001=Remplacement de chauffe par une chauffe par induction",
    "PCH0002=Chauffe de procédé : mesure 0002",
    "PCH0003=Chauffe de procédé : mesure 0003",
    "PCH0004=Chauffe de procédé : mesure 0004",
    "PCH0005=Chauffe de procédé : mesure 0005",
    "PCH0009=Chauffe de procédé : mesure 0009",
    "PCH0010=Chauffe de procédé : mesure 0010",
    "PCH0011=Chauffe de procédé : mesure 0011",
    "PCH0099=Autre mesure",
    "PDE0002=Séchage plus efficace",
    "PDE0003=Séchage : mesure 0003",
    "PDE0099=Autre mesure",
    "PFI0002=Remplacement par des systèmes de filtration membranaire",
    "PFI0099=Autre mesure",
    "PFU0001=Amélioration du contrôle de l'arc des fours de fusion",
    "PFU0005=Fours de fusion : mesure 0005",
    "PFU0007=Fours de fusion : mesure 0007",
    "PFU0099=Autre mesure",
    "PMF0001=Remplacement de coulage par un coulage en mousse perdue",
    "PMF0003=Moulage et fonderie : mesure 0003",
    "PMF0004=Moulage et fonderie : mesure 0004",
    "PMF0099=Autre mesure",
    "PMM0001=Appareils de mélangeage et malaxage plus efficace",
    "PMM0003=Mélangeage et malaxage : mesure 0003",
    "PMM0099=Autre mesure",
    "PNE0001=Optimiser les opérations de lavage et de rinçage à l'eau",
    "PNE0099=Autre mesure",
    "PPR0001=Remplacement: presses hydraulique par presses électromécaniques",
    "PPR0002=Presses : mesure 0002",
    "PPR0099=Autre mesure",
    "PRE0001=Remplacement: réfrigération électrique par appareil à absorption alimenté par l'excès de vapeur du "
    "procédé",
    "PRE0002=Réfrigération de procédé : mesure 0002",
    "PRE0003=Réfrigération de procédé : mesure 0003",
    "PRE0004=Réfrigération de procédé : mesure 0004",
    "PRE0005=Réfrigération de procédé : mesure 0005",
    "PRE0006=Réfrigération de procédé : mesure 0006",
    "PRE0007=Réfrigération de procédé : mesure 0007",
    "PRE0008=Réfrigération de procédé : mesure 0008",
    "PRE0009=Réfrigération de procédé : mesure 0009",
    "PRE0010=Réfrigération de procédé : mesure 0010",
    "PRE0011=Réfrigération de procédé : mesure 0011",
    "PRE0012=Réfrigération de procédé : mesure 0012",
    "PRE0013=Réfrigération de procédé : mesure 0013",
    "PRE0014=Réfrigération de procédé : mesure 0014",
    "PRE0015=Réfrigération de procédé : mesure 0015",
    "PRE0016=Réfrigération de procédé : mesure 0016",
    "PRE0017=Réfrigération de procédé : mesure 0017",
    "PRE0018=Réfrigération de procédé : mesure 0018",
    "PRE0019=Réfrigération de procédé : mesure 0019",
    "PRE0020=Réfrigération de procédé : mesure 0020",
    "PRE0021=Réfrigération de procédé : mesure 0021",
    "PRE0022=Réfrigération de procédé : mesure 0022",
    "PRE0023=Réfrigération de procédé : mesure 0023",
    "PRE0030=Réfrigération de procédé : mesure 0030",
    "PRE0031=Réfrigération de procédé : mesure 0031",
    "PRE0099=Autre mesure",
    "PST0001=Remplacement de stérilisation de source électrique par UV",
    "PST0099=Autre mesure",
    "PTS0002=Remplacement: traitement de source électrique par électro-plaquage et anodisation",
    "PTS0099=Autre mesure",
    "PUS0001=Remplacer coupage mécanique par le laser",
    "PUS0005=Usinage et coupage : mesure 0005",
    "PUS0099=Autre mesure",
    "RAU1101=Installation de contrôles de procédés",
    "RAU1199=Autre mesure",
    "RAU1201=Automatisation des procédés : mesure 1201",
    "RFM0001=Moteur à haut rendement (Premium)",
    "RFM0002=Moteurs : mesure 0002",
    "SAX0001=Autre mesure sur système",
    "SAX0002=Autres systèmes : mesure 0002",
    "SCO0001=Compresseur à vitesse variable de plus de 75hp",
    "SCO0002=Air comprimé : mesure 0002",
    "SCO0003=Air comprimé : mesure 0003",
    "SCO0004=Air comprimé : mesure 0004",
    "SCO0006=Air comprimé : mesure 0006",
    "SCO0008=Air comprimé : mesure 0008",
    "SCO0010=Air comprimé : mesure 0010",
    "SCO0011=Air comprimé : mesure 0011",
    "SCO0014=Air comprimé : mesure 0014",
    "SCO0015=Air comprimé : mesure 0015",
    "SCO0016=Air comprimé : mesure 0016",
    "SCO0099=Autre mesure",
    "SEC0001=Remplacer T12 par T8",
    "SEC0002=Éclairage : mesure 0002",
    "SEC0003=Éclairage : mesure 0003",
    "SEC0004=Éclairage : mesure 0004",
    "SEC0005=Éclairage : mesure 0005",
    "SEC0006=Éclairage : mesure 0006",
    "SEC0007=Éclairage : mesure 0007",
    "SEC0008=Éclairage : mesure 0008",
    "SEC0009=Éclairage : mesure 0009",
    "SEC0010=Éclairage : mesure 0010",
    "SEC0011=Éclairage : mesure 0011",
    "SEC0012=Éclairage : mesure 0012",
    "SEC0013=Éclairage : mesure 0013",
    "SEC0014=Éclairage : mesure 0014",
    "SEC0015=Éclairage : mesure 0015",
    "SEC0016=Éclairage : mesure 0016",
    "SEC0017=Éclairage : mesure 0017",
    "SEC0018=Éclairage : mesure 0018",
    "SEC0019=Éclairage : mesure 0019",
    "SEC0020=Éclairage : mesure 0020",
    "SEC0021=Éclairage : mesure 0021",
    "SEC0022=Éclairage : mesure 0022",
    "SEC0023=Éclairage : mesure 0023",
    "SEC0024=Éclairage : mesure 0024",
    "SEC0025=Éclairage : mesure 0025",
    "SEC0026=Éclairage : mesure 0026",
    "SEC0027=Éclairage : mesure 0027",
    "SEC0028=Éclairage : mesure 0028",
    "SEC0099=Autre mesure",
    "SMA0001=Installer des appareils électromécaniques pour remplacer les vérins, moteurs, culbuteurs, positionneurs, "
    "manipulateurs pneumatiques",
    "SMA0002=Manutention et actionneurs : mesure 0002",
    "SMA0003=Manutention et actionneurs : mesure 0003",
    "SMA0099=Autre mesure",
    "SME0001=Boîtes d'engrenages plus efficaces",
    "SME0002=Transmission mécanique : mesure 0002",
    "SME0099=Autre mesure",
    "SPO0001=Entraînement à fréquence variable (EFV)",
    "SPO0003=Pompage : mesure 0003",
    "SPO0004=Pompage : mesure 0004",
    "SPO0006=Pompage : mesure 0006",
    "SPO0007=Pompage : mesure 0007",
    "SPO0011=Pompage : mesure 0011",
    "SPO0012=Pompage : mesure 0012",
    "SPO0013=Pompage : mesure 0013",
    "SPO0030=Pompage : mesure 0030",
    "SPO0031=Pompage : mesure 0031",
    "SPO0099=Autre mesure",
    "SRE0001=Réduction des gains internes d'éclairage dans les espaces réfrigérés (éclairage efficace)",
    "SRE0002=Réfrigération : mesure 0002",
    "SRE0003=Réfrigération : mesure 0003",
    "SRE0004=Réfrigération : mesure 0004",
    "SRE0005=Réfrigération : mesure 0005",
    "SRE0007=Réfrigération : mesure 0007",
    "SRE0008=Réfrigération : mesure 0008",
    "SRE0009=Réfrigération : mesure 0009",
    "SRE0010=Réfrigération : mesure 0010",
    "SRE0011=Réfrigération : mesure 0011",
    "SRE0012=Réfrigération : mesure 0012",
    "SRE0013=Réfrigération : mesure 0013",
    "SRE0014=Réfrigération : mesure 0014",
    "SRE0015=Réfrigération : mesure 0015",
    "SRE0016=Réfrigération : mesure 0016",
    "SRE0017=Réfrigération : mesure 0017",
    "SRE0018=Réfrigération : mesure 0018",
    "SRE0019=Réfrigération : mesure 0019",
    "SRE0020=Réfrigération : mesure 0020",
    "SRE0021=Réfrigération : mesure 0021",
    "SRE0022=Réfrigération : mesure 0022",
    "SRE0023=Réfrigération : mesure 0023",
    "SRE0024=Réfrigération : mesure 0024",
    "SRE0025=Réfrigération : mesure 0025",
    "SRE0026=Réfrigération : mesure 0026",
    "SRE0027=Réfrigération : mesure 0027",
    "SRE0028=Réfrigération : mesure 0028",
    "SRE0029=Réfrigération : mesure 0029",
    "SRE0030=Réfrigération : mesure 0030",
    "SRE0031=Réfrigération : mesure 0031",
    "SRE0032=Réfrigération : mesure 0032",
    "SRE0099=Autre mesure",
    "SVE0001=EFV pour accroître la flexibilité du système",
    "SVE0002=Ventilation : mesure 0002",
    "SVE0004=Ventilation : mesure 0004",
    "SVE0005=Ventilation : mesure 0005",
    "SVE0006=Ventilation : mesure 0006",
    "SVE0007=Ventilation : mesure 0007",
    "SVE0010=Ventilation : mesure 0010",
    "SVE0011=Ventilation : mesure 0011",
    "SVE0030=Ventilation : mesure 0030",
    "SVE0031=Ventilation : mesure 0031",
    "SVE0099=Autre Mesure",
    "TEU1101=Améliorarion du contrôle de l'opération des pompes",
    "TEU1102=Traitement des eaux : mesure 1102",
    "TEU1103=Traitement des eaux : mesure 1103",
    "TEU1104=Traitement des eaux : mesure 1104",
    "TEU1105=Traitement des eaux : mesure 1105",
    "TEU1199=Autre mesure",
    "TEU1201=Traitement des eaux : mesure 1201",
    "TEU1202=Traitement des eaux : mesure 1202",
    "TEU1203=Traitement des eaux : mesure 1203",
    "TEU1204=Traitement des eaux : mesure 1204",
    "TEU1205=Traitement des eaux : mesure 1205",
    "TEU1206=Traitement des eaux : mesure 1206",
    "TEU1207=Traitement des eaux : mesure 1207",
    "TEU1208=Traitement des eaux : mesure 1208",
    "TEU1299=Autre mesure",
};

// Owns the list that MeasureCodeCatalogue points to.
std::unique_ptr<plat::TStringList> CatalogueHolder;

}   // namespace

// Null before InitKallib and after DoneKallib; FillMeasureCodeCatalogue checks for null.
plat::TStringList* MeasureCodeCatalogue = nullptr;

// Appends every catalogue line and sorts the list unless it already keeps itself sorted.
void FillMeasureCodeCatalogue()
{
    if (!MeasureCodeCatalogue) return;
    for (const char* line : MeasureCodeLines) MeasureCodeCatalogue->Add(line);
    if (!MeasureCodeCatalogue->Sorted()) MeasureCodeCatalogue->Sort();
}

void InitKallib()
{
    // Each call replaces and frees any previous list.
    CatalogueHolder = std::make_unique<plat::TStringList>();
    // Sorting is switched on before filling, so each Add already places the line in order.
    CatalogueHolder->SetSorted(true);
    MeasureCodeCatalogue = CatalogueHolder.get();
    FillMeasureCodeCatalogue();
}

void DoneKallib()
{
    // The pointer is cleared before the list is freed, so MeasureCodeCatalogue never points at a
    // freed list.
    MeasureCodeCatalogue = nullptr;
    CatalogueHolder.reset();
}
