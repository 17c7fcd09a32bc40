/*
 * Turns message ids into finished text. The message file is parsed once into a sorted table, a
 * lookup draws one variant of a message, and an expansion replaces each reference between an
 * ampersand and a semicolon with a value from `VarMsg` or with another message. So `VarMsg` must
 * be filled, and the table loaded, before a text is asked for. Whatever cannot be expanded stays
 * visible in the text between question marks and is also reported.
 */
#include "rules/messages/texts.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>

#include "base/files.h"
#include "base/game_folders.h"
#include "base/random.h"
#include "base/settings.h"
#include "base/text.h"
#include "base/warnings.h"
#include "rules/messages/message_files.h"
#include "state/dieu.h"
#include "state/selection.h"

namespace vanteris {
namespace {

constexpr std::size_t MaxRecords = 999;
// The variants of a message share this much of their id.
constexpr std::size_t StemLength = 6;
// The section sign, or a NUL.
constexpr std::string_view TextEnds{"\xA7\0", 2};

constexpr int MaxDepth = 16;
// The depth alone would let a text that names itself ten times run for years.
constexpr int MaxNestedTexts = 1000;

struct EntreeMsg {
    std::string szId;
    std::string texte;  // without its control characters
};

// Loaded with no entries is a valid state: a file without a single record is not read again.
struct MessageBase {
    bool loaded = false;
    bool overflowed = false;
    std::vector<EntreeMsg> aEntreesMsg;  // sorted by id
};

// Loading or freeing replaces the whole table, so no pointer or span into it may be kept across
// either.
MessageBase Base;

// Takes the first `count` characters off the text, or all that is left.
std::string_view Take(std::string_view& text, std::size_t count) {
    // A failed `find` can be passed as the count: `npos` takes everything, which is how the
    // parsers here reach the end of their text.
    const std::string_view taken = text.substr(0, count);
    text.remove_prefix(taken.size());
    return taken;
}

// `text` starts just after the record's first bar.
EntreeMsg TakeRecord(std::string_view& text) {
    constexpr std::size_t ShortestId = 4;
    EntreeMsg entry;
    entry.szId = Take(text, std::min(text.find('|'), MsgIdLength));
    // An id cut short at two characters, AB, is stored as AB--.
    if (entry.szId.size() < ShortestId) entry.szId.resize(ShortestId, '-');

    Take(text, text.find_first_not_of("|\r\n"));
    // Line breaks go too, so a text may be wrapped in the file; only the \n variable starts a new
    // line. The end mark stays in `text`, and the search for the next bar skips it with anything
    // that follows. The character is unsigned because accented letters would otherwise compare as
    // negative and be dropped.
    std::ranges::copy_if(Take(text, text.find_first_of(TextEnds)), std::back_inserter(entry.texte),
                         [](unsigned char c) { return c >= ' '; });
    return entry;
}

// The record of that id and the later variants of its message; none for an unknown id.
std::span<const EntreeMsg> Variants(std::string_view id) {
    // Relies on the sort, which puts the variants of a message side by side. Asking for G1000101
    // can give G1000102 as well, but not G1000201, whose first six characters differ. Asking for
    // G1000102 leaves G1000101 out.
    const auto& entries = Base.aEntreesMsg;
    const auto first = std::ranges::lower_bound(entries, id, std::less{}, &EntreeMsg::szId);
    if (first == entries.end() || first->szId != id) return {};
    return {first,
            std::find_if(first, entries.end(), [stem = id.substr(0, StemLength)](const EntreeMsg& entry) {
                return entry.szId.compare(0, StemLength, stem) != 0;
            })};
}

// Draws even when there is a single variant.
const EntreeMsg* ifnRechTexteMsg(std::string_view id) {
    const std::span<const EntreeMsg> variants = Variants(id);
    return variants.empty() ? nullptr : &variants[Rand() % variants.size()];
}

// Windows-1252 keeps its accented letters at the same distance from their capitals as the plain ones.
char Capital(char letter) {
    const auto code = static_cast<unsigned char>(letter);
    // é, 0xE9, becomes É, 0xC9. 0xF7 is the division sign and has no capital.
    const bool small = (code >= 'a' && code <= 'z') || (code >= 0xE0 && code <= 0xFE && code != 0xF7);
    return small ? static_cast<char>(code - ('a' - 'A')) : letter;
}

// A variable's value, or nothing when `VarMsg` has none for it.
using Value = std::optional<std::string>;

// An empty name counts as missing, whereas a number is never missing by itself: variables whose
// number may be absent test for that first.
Value Name(std::string_view name) { return name.empty() ? Value() : Value(name); }
Value Number(int number) { return std::to_string(number); }
bool HasSecondGod() { return VarMsg.iIdDieuA >= 0; }

struct Variable {
    std::string_view key;
    Value (*value)();
    // The message that stands in for a missing value; without one, the key shows between question marks.
    std::string_view standIn = {};
};

Value SecondGodName() {
    if (!HasSecondGod()) return std::nullopt;
    return Name(VarMsg.szNomDieuA).value_or("?? MSG_DA_NOM ??");
}

Value PowerState() {
    return Value(UiTextForMsg(VarMsg.bPouvActif == 1 ? MsgUiString::Oui : MsgUiString::Non));
}

// Keys are matched whatever their case. None may start with an m, since such a reference is taken
// for a message before this table is searched.
constexpr Variable Variables[] = {
    {"\\n", [] { return Value("\n"); }},
    {"eon", [] { return Number(VarMsg.iEon); }},
    {"d_nom", [] { return Name(VarMsg.szNomDieu); }},
    {"d_rang", [] { return Number(VarMsg.cRangDieu); }},
    {"b_nom", [] { return Name(VarMsg.szNomBulle); }},
    {"n_nom", [] { return Name(VarMsg.szNomNode); }},
    {"p_nom", [] { return Name(VarMsg.szNomPop); }},
    {"v_nom", [] { return Name(VarMsg.szNomVille); }},
    {"p_duree", [] { return Number(VarMsg.iDureePouv); }},
    {"pa_nom", [] { return Name(VarMsg.szNomPopA); }},
    {"da_nom", SecondGodName, "G1000101"},
    {"da_rang", [] { return HasSecondGod() ? Number(VarMsg.cRangDieuA) : Value(); }, "G1000201"},
    {"da_flux", [] { return HasSecondGod() ? Number(VarMsg.iFluxDieuA) : Value(); }},
    {"pv_nom", [] { return Name(VarMsg.szNomPouv); }, "G1000401"},
    {"pv_cout", [] { return Number(VarMsg.iCoutPouv); }},
    {"pv_rang", [] { return VarMsg.iRangPouv >= 0 ? Number(VarMsg.iRangPouv) : Value(); }, "G1000301"},
    {"pv_maint", [] { return Number(VarMsg.iMaintPouv); }},
    {"pv_actif", PowerState},
    {"r_energie", [] { return Number(VarMsg.iEnergie); }},
    {"r_mana", [] { return Number(VarMsg.iManaMsg); }},
};

// One text being expanded, with all that it nests.
class Expansion {
public:
    explicit Expansion(const EntreeMsg& entry) { fnDevelopperMsg(entry, 0); }

    std::string text;
    // What could not be expanded, each once, worded for `ReportMissingData`.
    std::vector<std::string> faults;

private:
    // Values are appended to the result and never scanned again, so an ampersand in a player's
    // name stays as it is.
    void fnDevelopperMsg(const EntreeMsg& entry, int depth) {
        for (std::string_view rest = entry.texte;;) {
            text += Take(rest, rest.find('&'));
            if (Take(rest, 1).empty()) return;
            fnDevelopperVarMsg(rest, depth);
        }
    }

    // `rest` starts just after the ampersand.
    void fnDevelopperVarMsg(std::string_view& rest, int depth) {
        if (rest.starts_with('&')) {
            text += Take(rest, 1);
            return;
        }
        // A reference without its semicolon swallows the rest of the text as its name.
        const std::string_view name = Take(rest, rest.find(';', 1));
        Take(rest, 1);
        if (!name.starts_with('m') && !name.starts_with('M')) return AppendVariable(name, depth);

        // A position rather than a pointer, as the string may move while it grows. M differs from
        // m only in capitalising the first character that is not a space.
        const std::size_t start = text.size();
        AppendMessage(name.substr(1, MsgIdLength), depth);
        const std::size_t initial = text.find_first_not_of(' ', start);
        if (name.front() == 'M' && initial != text.npos) text[initial] = Capital(text[initial]);
    }

    void AppendVariable(std::string_view name, int depth) {
        const auto* variable = std::ranges::find_if(
            Variables, [name](const Variable& known) { return EqualsIgnoringCase(known.key, name); });
        if (variable == std::end(Variables)) return AppendFault("variable", name);

        if (const Value value = variable->value()) {
            text += *value;
        } else if (variable->standIn.empty()) {
            text += Format("?? MSG_%s ??", ToUpper(variable->key));
        } else {
            AppendMessage(variable->standIn, depth);
        }
    }

    // The first text has depth 0, so sixteen levels can nest below it. The depth bounds one chain,
    // the counter the total over the whole expansion.
    void AppendMessage(std::string_view id, int depth) {
        if (depth >= MaxDepth || nestedTexts_ >= MaxNestedTexts)
            return AppendFault("end to the nesting of", id);
        const EntreeMsg* entry = ifnRechTexteMsg(id);
        if (!entry) return AppendFault("message", id);
        ++nestedTexts_;
        fnDevelopperMsg(*entry, depth + 1);
    }

    // The mark appears at each occurrence, the fault is listed once. The kinds are worded to
    // follow "no", as in "no end to the nesting of".
    void AppendFault(std::string_view kind, std::string_view name) {
        text += Format("??%s??", name);
        const std::string fault = Format("%s %s", kind, name);
        if (std::ranges::find(faults, fault) == faults.end()) faults.push_back(fault);
    }

    int nestedTexts_ = 0;
};

}  // namespace

std::string MessageBaseName() { return Format("LOCAL\\L%d\\msg.txt", cLangue); }

bool ifnChargeTextesMsg() {
    // After a failed read this stays false, so the next call tries the file again.
    if (Base.loaded) return true;
    if (const std::optional<Bytes> content = FileReadData(MessageBaseName())) {
        fnAnalyseTextesMsg(AsText(*content));
    } else {
        ReportMissingFile(MessageBaseName());
    }
    return Base.loaded;
}

void fnAnalyseTextesMsg(std::string_view content) {
    Base = {};
    Base.loaded = true;
    for (;;) {
        Take(content, content.find('|'));
        if (Take(content, 1).empty()) break;
        // Set only when a further bar turns up: exactly 999 records fit, and a 1000th is dropped
        // with all that follows.
        Base.overflowed = Base.aEntreesMsg.size() == MaxRecords;
        if (Base.overflowed) break;
        Base.aEntreesMsg.push_back(TakeRecord(content));
    }
    // Stable, so records sharing an id keep the order of the file.
    std::ranges::stable_sort(Base.aEntreesMsg, {}, &EntreeMsg::szId);
}

void fnLibereTextesMsg() { Base = {}; }

// The id returned is that of the variant drawn, which may differ from the one asked for. It is
// empty when there was no record, and the journal relies on that.
VarianteMsg ifnTexteMsgVariante(std::string_view id) {
    const EntreeMsg* entry = ifnRechTexteMsg(id);
    if (!entry) {
        ReportMissingData(Format("message %s", id));
        return {Format("? %s ? \n", id), {}};
    }
    Expansion expansion(*entry);
    for (const std::string& fault : expansion.faults) ReportMissingData(fault);
    if (!expansion.text.ends_with('\n')) expansion.text += '\n';
    return {std::move(expansion.text), entry->szId};
}

std::string ifnTexteMsg(std::string_view id) { return ifnTexteMsgVariante(id).texte; }

std::string ifnTexteMsgStocke(std::string_view line) {
    ifnLireVarMsg(line);
    // The seed comes from the line just read, so a stored message shows the same variants each
    // time it is opened. `VarMsg` keeps the line's values afterwards.
    SeedRand(static_cast<std::uint32_t>(VarMsg.iEon));
    return ifnTexteMsg(VarMsg.szIdMsg);
}

void fnJournalMsg(int number, std::string_view id) {
    // The god's name becomes a folder in the path, so one that is not plain gets no journal.
    if (!pMemDieu || !IsPlainName(pMemDieu->szNom)) return;
    const VarianteMsg message = ifnTexteMsgVariante(id);
    const std::string text = message.id.empty() ? "* ????\n" + message.texte : message.texte;
    FileAppend(GamePath(Format("SAVE\\%s\\MSG%d.LST", pMemDieu->szNom, number)), AsBytes(text));
}

bool HasMessageText(std::string_view id) { return !Variants(id).empty(); }

std::vector<std::string> CheckMessageTexts() {
    // Expanding draws variants and reads `VarMsg`, so both the generator and the variables are put
    // back at the end.
    const std::uint32_t seed = RandState();
    // Without a second god, a power or a rank, every stand-in is called for.
    const VariablesMsg variables = std::exchange(VarMsg, {});
    VarMsg.iRangPouv = -1;

    std::vector<std::string> report;
    if (Base.overflowed) report.push_back(Format("more than %d records", MaxRecords));
    std::string_view previous;
    for (const EntreeMsg& entry : Base.aEntreesMsg) {
        // Sorting has made equal ids neighbours. Stored ids have at least four characters, so the
        // first cannot match the empty start.
        if (entry.szId == previous) report.push_back(Format("%s: used twice", entry.szId));
        previous = entry.szId;
        const Expansion expansion(entry);
        for (const std::string& fault : expansion.faults)
            report.push_back(Format("%s: no %s", entry.szId, fault));
    }

    VarMsg = variables;
    SeedRand(seed);
    return report;
}

}  // namespace vanteris
