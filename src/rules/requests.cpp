/*
 * Chooses the request that a place puts to its god, and the one that follows an answer.
 * ifnChoisitDemande reloads the table of requests, then either takes an imposed id, uses a fixed
 * one, or fills a Pool with tickets for the place's troubles and draws a subject. Prefix and
 * subject make up an id, which is looked up in the table. Besides the table, a choice can change
 * the imposed id, VarMsg and the god's credo fields.
 */
#include "rules/requests.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/random.h"
#include "base/saturate.h"
#include "rules/messages/var_msg.h"
#include "state/parameter_file.h"
#include "state/partie.h"
#include "state/selection.h"

namespace vanteris {

// Must stay sorted by id, because FindRequest searches it by bisection. A reload clears it, so a
// pointer from FindRequest must not be kept across one.
std::vector<Demande> aDemandes;

namespace {

constexpr std::size_t MaxRequests = 100;
constexpr int ColumnsPerAnswer = 4;
constexpr int Columns = 1 + 3 * ColumnsPerAnswer;

// The numbers in the ids of the requests that a place makes of itself.
enum Subject : int {
    Nothing = 0,
    Epidemic = 1,
    Drought = 2,
    HostileLand = 3,
    Flood = 4,
    Crowding = 5,
    WarGoesOn = 6,
    WarBegins = 7,
    Heretics = 8,
    Atheists = 9,
    Schismatics = 10,
    Progress = 11,
    WarBeginsToo = 49,
    BetterLand = 50,
    NoCredo = 53,
    Godless = 56,
    WeakFaith = 58,
    WarGoesBadly = 59,
};

// A short text leaves the end of the default in place.
void Overwrite(auto& id, std::string_view text) {
    // The cut keeps a long column within the id's length. Over a default of ABCDEF, the text XY
    // gives XYCDEF.
    text = text.substr(0, MsgIdLength);
    id = id.str().replace(0, text.size(), text);
}

Demande ParseRequest(const ParameterLine& line) {
    Demande demande;
    Overwrite(demande.aczIdMess, line.Text(1));
    // Column 1 is the id; the answers start at columns 2, 6 and 10, and the last one ends at 13.
    int column = 2;
    for (ReponseDemande& answer : demande.aReponses) {
        answer.iValeurReponse = line.Number(column);
        answer.iParamReponse = line.Number(column + 1);
        Overwrite(answer.szIdMsgReponse, line.Text(column + 2));
        Overwrite(answer.szIdSuite, line.Text(column + 3));
        column += ColumnsPerAnswer;
    }
    return demande;
}

std::string_view IdOf(const Demande& demande) { return demande.aczIdMess; }

const Demande* FindRequest(std::string_view id) {
    // Loading on demand lets a lookup by id or a follow-up come before the first
    // ifnChoisitDemande.
    if (aDemandes.empty()) ifnChargeDemandes();
    const auto found = std::ranges::lower_bound(aDemandes, id, {}, IdOf);
    // The search stops at the first id that is not smaller, which may be a different one, hence
    // the second test.
    return found != aDemandes.end() && IdOf(*found) == id ? &*found : nullptr;
}

DemandeChoisie Offer(const Demande& demande) { return {demande, !ifnDemandeSansReponse(demande)}; }

// The tickets of a draw, in order. They are kept as runs, because an age or a war can be worth millions.
class Pool {
public:
    // A count of 0 or below adds nothing.
    void Add(int subject, std::int64_t count = 1) { AddRun({subject, subject, count}); }
    // Draw gives even positions in a run to the first subject and odd ones to the second. Doubling
    // the count keeps their chances equal: 3 pairs make 6 tickets, 3 for each.
    void AddPairs(int first, int second, std::int64_t pairs) { AddRun({first, second, 2 * pairs}); }
    // One ticket for each step, whole or begun, of the amount.
    void AddSteps(int subject, std::int64_t amount, int step) { Add(subject, (amount + step - 1) / step); }

    // Even an empty pool costs a draw.
    int Draw() const {
        std::int64_t position = Rand() % std::max<std::int64_t>(total_, 1);
        // With runs of 3 and 5 tickets, position 4 passes the first run and becomes position 1 of
        // the second.
        for (const Run& run : runs_) {
            if (position < run.count) return position % 2 == 0 ? run.even : run.odd;
            position -= run.count;
        }
        return Nothing;
    }

private:
    struct Run {
        int even, odd;
        std::int64_t count;
    };

    void AddRun(const Run& run) {
        // Callers may pass differences that fall to 0 or below. Dropping them here keeps the total
        // equal to the sum of the runs.
        if (run.count <= 0) return;
        runs_.push_back(run);
        total_ += run.count;
    }

    std::vector<Run> runs_;
    std::int64_t total_ = 0;
};

std::int64_t Percent(std::int64_t part, std::int64_t whole) { return whole == 0 ? 0 : part * 100 / whole; }

// 100 is a people of the pious.
std::int64_t ScoreShare(const Foi& foi) {
    // The 1 added to the divisor keeps it above 0 when there are no believers, and holds the top
    // just short of 100: a score of 1500 for a total of 100 gives 150000 / 1501 = 99.
    constexpr std::int64_t PiousWeight = 15;
    return Percent(static_cast<std::int64_t>(dfnScoreFoi(foi)), PiousWeight * ifnTotalFoi(foi) + 1);
}

void AddUnanswered(Pool& pool, Communaute& place, int ticketsEach) {
    for (const Demande& demande : place.pLDemandes) {
        const std::string_view id = IdOf(demande);
        // Only ids with P as second letter count, as in those that ifnDemandePop draws, even when
        // the place is a city. An action found for the request's number means that it has been
        // answered.
        if (id.size() > 1 && id[1] == 'P' && !ifnRechAction_Demande(demande.iParamDemande, place.pLActions)) {
            pool.Add(demande.iParamDemande, ticketsEach);
        }
    }
}

void AddScourges(Pool& pool, const Lieu& lieu) {
    // The node may be null, and then only the people's own epidemic counts. lieu.pop must be set.
    const auto suffers = [&](int power) {
        return lieu.node && ifnRechPouvPerm_Nr(power, lieu.node->pLPouvPerm);
    };
    if (lieu.pop->iEpidemie > 0 || suffers(PouvEpidemie)) pool.Add(Epidemic);
    if (suffers(PouvAssechement)) pool.Add(Drought);
    if (suffers(PouvDeluge)) pool.Add(Flood);
}

void AddDoubts(Pool& pool, const Foi& foi) {
    // 12 heretics among 99 believers make 1200 / 100 = 12%, and so 3 tickets in steps of 5.
    const std::int64_t people = std::int64_t{ifnTotalFoi(foi)} + 1;
    pool.AddSteps(Heretics, Percent(foi.heretiques, people), 5);
    pool.AddSteps(Atheists, Percent(foi.athees, people), 8);
    pool.AddSteps(Schismatics, Percent(foi.schismatiques, people), 10);
    pool.AddSteps(WeakFaith, 100 - ScoreShare(foi), 10);
}

// The percentage of the node's map that those terrains cover; nothing when they cover none of it.
std::optional<int> TerrainShare(const Node& node, const Ident& terrains) {
    const Carte* carte = node.pLCarte.First();
    std::int64_t part = 0;
    std::int64_t whole = 0;
    // Terrains are numbered from 1, their counts from 0. Without a map the loop never runs and the
    // result is empty. Covered land below 1% gives 0, which is not the same as empty.
    for (int terrain = 1; carte && terrain <= NbTerrains; ++terrain) {
        whole += carte->uiTerrain[terrain - 1];
        if (terrains.Contains(terrain)) part += carte->uiTerrain[terrain - 1];
    }
    return part > 0 ? std::optional(Saturate(Percent(part, whole))) : std::nullopt;
}

void AddLand(Pool& pool, const Node& node, const Pop& pop) {
    // A map with no favourable terrain at all counts as wholly favourable here and adds no
    // tickets. A share of 30 leaves 70, for 7 tickets of HostileLand and 5 of BetterLand.
    const int unfavourable = 100 - TerrainShare(node, pop.race.pLIdTerrainFavorable).value_or(100);
    const std::optional<int> adverse = TerrainShare(node, pop.race.pLIdTerrainAdverse);
    pool.AddSteps(HostileLand, unfavourable, 10);
    pool.AddSteps(BetterLand, unfavourable, 15);
    pool.AddSteps(HostileLand, adverse.value_or(0), 10);

    if (node.cClasseNode == NodeCentre || node.cClasseNode == NodeSpecial) return;
    constexpr std::array<int, 4> CrowdingValues = {20, 35, 60, 120};
    const int crowding = CrowdingValues[std::clamp<int>(node.iTypeNode, 0, CrowdingValues.size() - 1)];
    const int room = Saturate(adverse.value_or(100) * 0.9 * crowding / 100);
    // Tickets start once the living cities fill the room: with a room of 18, 17 cities add none,
    // 18 add one and 20 add three.
    pool.Add(Crowding, ifnCompteVillesVivantes(pop) - room + 1);
}

void AddWar(Pool& pool, const Pop& pop) {
    const std::int64_t fortune = pop.cEtatguerre;
    const std::int64_t length = pop.iDureeGuerre;
    // Fortune picks the subject by its sign and also shifts the count: after a length of 5,
    // fortune 2 gives 4 tickets of WarGoesOn, and -3 gives 9 of WarGoesBadly.
    if (length > 0 && fortune != 0) pool.Add(fortune > 0 ? WarGoesOn : WarGoesBadly, length - fortune + 1);
    if (length == 1) pool.AddPairs(WarBegins, WarBeginsToo, 1 - fortune);
}

void AddBeliefs(Pool& pool, const Pop& pop, const Dieu& dieu, const Foi& foi) {
    constexpr int ProgressArticle = 27;
    const auto& traits = pop.race.aiCarac;
    if (traits[CaracCivilisationMax] > 0 && traits[CaracIntelligence] > 3 &&
        !dieu.pLCredo.Find(ProgressArticle)) {
        pool.Add(Progress);
    }
    // The test on cities also guards the division below. At age 60 with 4 cities, 60 - 25 leaves
    // 35 tickets.
    if (const int cities = ifnCompteVillesVivantes(pop); dieu.pLCredo.empty() && cities > 0) {
        pool.Add(NoCredo, SatSub(pop.iAge, 100 / cities));
    }
    if (pop.iCivilisation == CaracMax && ScoreShare(foi) < 10) {
        pool.Add(Godless, ifnSommeTaillesVilles(pop));
        // Set whenever the condition holds, even if another subject is then drawn.
        VarMsg.iDureePouv = pop.iDureeSansDieu;
    }
}

DemandeChoisie Fetch(std::string_view id) {
    if (!FindRequest(id)) ReportMissingData(Format("request %s", id));
    return ifnRechDemande_Code(id);
}

DemandeChoisie Fetch(std::string_view prefix, int subject) {
    // Epidemic in a city gives DV000101. A pending request's number can also be drawn as a
    // subject, and a negative one is taken as 0.
    return Fetch(Format("%s%04d01", prefix, std::max<int>(subject, Nothing)));
}

DemandeChoisie ifnDemandeVille(const Lieu& lieu, const Dieu& dieu) {
    // An open request outweighs a scourge, which adds a single ticket; for a whole people it
    // weighs only 1.
    constexpr int TicketsPerPendingRequest = 30;
    Pool pool;
    AddUnanswered(pool, *lieu.ville, TicketsPerPendingRequest);
    AddScourges(pool, lieu);
    AddDoubts(pool, ifnRechFoiDieu(lieu.ville->pLFoi, dieu.iIdent));
    return Fetch("DV", pool.Draw());
}

DemandeChoisie ifnDemandePop(const Lieu& lieu, Dieu& dieu) {
    Pop& pop = *lieu.pop;
    const Foi& foi = ifnRechFoiDieu(pop.pLFoi, dieu.iIdent);
    Pool pool;
    AddUnanswered(pool, pop, 1);
    AddScourges(pool, lieu);
    AddDoubts(pool, foi);
    if (lieu.node) AddLand(pool, *lieu.node, pop);
    AddWar(pool, pop);
    AddBeliefs(pool, pop, dieu, foi);

    const int subject = pool.Draw();
    // Being drawn is what counts here, not merely holding tickets. The counter restarts from 0, so
    // it must climb above 1 again before the next time.
    if (subject == NoCredo && dieu.cCptCredo > 1) {
        dieu.cCptCredo = 0;
        dieu.cInfoCredoModifiable = 1;
        dieu.bCredoModifiable = 1;
    }
    return Fetch("DP", subject);
}

}  // namespace

void ifnChargeDemandes() {
    aDemandes.clear();
    ReadParameterFile("PARAMS\\DEMANDES.DAT", Columns, [](const ParameterLine& line) {
        if (!line.IsComment() && aDemandes.size() < MaxRequests) aDemandes.push_back(ParseRequest(line));
    });
    // The stable sort keeps equal ids in file order, so the first of them in the file is the one
    // found.
    std::ranges::stable_sort(aDemandes, {}, IdOf);
}

bool ifnDemandeSansReponse(const Demande& demande) {
    return std::ranges::none_of(demande.aReponses,
                                [](const ReponseDemande& answer) { return answer.iValeurReponse >= 1; });
}

// An unknown id gives a default request and no report; Fetch is the variant that reports it.
DemandeChoisie ifnRechDemande_Code(std::string_view id) {
    const Demande* found = FindRequest(id);
    return Offer(found ? *found : Demande{});
}

DemandeChoisie ifnChoisitDemande(int type, const Lieu& lieu) {
    ifnChargeDemandes();
    const bool canDraw = pMemDieu && lieu.pop;
    // An imposed request replaces the draw for every type but DemandeGenerale, which leaves it
    // waiting. The exchange empties it, so it serves once.
    if (!szDemandeImposee.empty() && type != DemandeGenerale) {
        const std::string id = std::exchange(szDemandeImposee, {});
        return Fetch(id);
    }
    switch (type) {
        case DemandeHabitant: return Fetch("DE000101");
        case DemandeVille: return canDraw && lieu.ville ? ifnDemandeVille(lieu, *pMemDieu) : DemandeChoisie{};
        case DemandePartiePop:
        case DemandePop: return canDraw ? ifnDemandePop(lieu, *pMemDieu) : DemandeChoisie{};
        case DemandeGenerale: return Fetch("DG000101");
        default: return {};
    }
}

// Answers count from 0. An answer out of range, or a follow-up id that the table lacks, gives an
// empty choice without a report.
DemandeChoisie ifnSuiteDemande(const Demande& demande, int answer) {
    if (answer < 0 || answer >= std::ssize(demande.aReponses)) return {};
    const Demande* next = FindRequest(demande.aReponses[answer].szIdSuite);
    return next ? Offer(*next) : DemandeChoisie{};
}

}  // namespace vanteris
