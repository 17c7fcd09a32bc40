/*
 * Helpers shared by the turn tests: they read back messages and requests, steer the random
 * generator and add a second people to a node.
 */
#include "fixture.h"

#include "base/random.h"
#include "base/text.h"
#include "rules/messages/message_files.h"

namespace vanteris::test {

Ids TurnTest::TakeMessages(const Dieu& dieu) {
    const std::string name = MessageFileName(dieu.iIdent);
    const std::string book = folder.Read(name);
    // Emptying the file is what limits the next call to newer messages.
    folder.Write(name, "");
    Ids ids;
    for (std::string_view line : Split(book, "\r\n")) ids.emplace_back(Split(line, ",").at(2));
    return ids;
}

Numbers TurnTest::Pleas(const Pop& pop) {
    Numbers numbers;
    for (const Demande& demande : pop.pLDemandes) numbers.push_back(demande.iParamDemande);
    return numbers;
}

void TurnTest::NextDraw(int remainder, int modulus) {
    // The search consumes the draw it tests, so the seed is set again before returning. The
    // remainder must lie from 0 to modulus - 1, or no seed will match.
    for (std::uint32_t seed = 0;; ++seed) {
        SeedRand(seed);
        if (Rand() % modulus == remainder) return SeedRand(seed);
    }
}

Lieu TurnTest::AddNeighbour(const Lieu& lieu, const Dieu& dieu, int inhabitants) {
    Pop* pop = ifnCreePop(dieu.iIdent, *lieu.node, PlainRace, partie);
    return {lieu.bulle, lieu.node, pop, &AddCity(*pop, inhabitants)};
}

}  // namespace vanteris::test
