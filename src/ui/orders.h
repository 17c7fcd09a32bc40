#pragma once

// The orders that the player gives to a population, a high servant or a subjugated god. One that lacks a
// target waits as the pending order until a screen supplies it.

#include <cstdint>
#include <optional>
#include <string>

#include "state/action.h"
#include "state/lieu.h"

namespace vanteris {

enum NumeroOrdre : int {
    // To the selected population
    Ordre01 = 1,  // make war on a population
    Ordre02,      // seize the selected node
    Ordre03,      // settle on another node
    Ordre04,      // make peace; no screen supplies its target
    Ordre05,      // worship
    // To the high servant `pMemDieuPantheon`
    Ordre06,  // go to a node
    Ordre07,  // preach to another god's population
    Ordre08,  // revive a population's faith
    // To the subjugated god `pMemDieuPantheon`
    Ordre09,  // pay a percentage
    Ordre10,  // conquer a bubble
    Ordre11,  // fight a god
};

enum class ClasseOrdre { Pop = 3, Serviteur = 4, Dieu = 5 };

class OrdreBase {
public:
    // Takes its source from the selection of the moment.
    explicit OrdreBase(NumeroOrdre number);

    NumeroOrdre GetNumero() const { return cNumero; }
    ClasseOrdre GetClasse() const;
    std::string GetIdMess() const;
    const std::string& GetTexte() const { return szTexte; }
    int GetIdDieu() const { return source.iIdDieu; }
    const Adresse& GetSource() const { return source.place; }
    int GetIdDieuExec() const { return iIdDieuExec; }
    int GetIdDieuCible() const { return cible.iIdDieu; }
    const Adresse& GetCible() const { return cible.place; }
    int GetParam() const { return iParam; }
    // The first screen to ask for what it lacks, or `InterAucun`.
    int TargetScreen() const;

    // A place also gives its owner and the places above it. Null takes them back.
    void SetDieu(const Dieu* dieu) { source.Name(dieu); }
    void SetBulle(const Bulle* bulle) { source.Name(bulle); }
    void SetNode(const Node* node) { source.Name(node); }
    void SetPop(const Pop* pop) { source.Name(pop); }
    void SetDieuCible(const Dieu* dieu) { cible.Name(dieu); }
    void SetBulleCible(const Bulle* bulle) { cible.Name(bulle); }
    void SetNodeCible(const Node* node) { cible.Name(node); }
    void SetPopCible(const Pop* pop) { cible.Name(pop); }
    void SetDieuExec(const Dieu* dieu);
    void SetParam(int value) { iParam = value; }

    bool IsComplete() const;
    Action BuildAction() const;
    // Files a complete order with the god that gives it and with its executor, whose copy also goes to the
    // orders file.
    void Execute() const;

private:
    // Who acts, or who is aimed at.
    struct Party {
        int iIdDieu = -1;
        Adresse place;

        void Name(const Dieu* dieu);
        void Name(const Bulle* bulle);
        void Name(const Node* node);
        void Name(const Pop* pop);
    };

    NumeroOrdre cNumero;
    std::string szTexte;
    Party source;
    int iIdDieuExec = -1;
    int iParam = 0;
    Party cible;
};

inline std::optional<OrdreBase> pOrdreEnAttente;

inline void SetPendingOrder(const OrdreBase& order) { pOrdreEnAttente = order; }
inline OrdreBase* GetPendingOrder() { return pOrdreEnAttente ? &*pOrdreEnAttente : nullptr; }
inline void ClearPendingOrder() { pOrdreEnAttente.reset(); }
// For a screen that has just given it a target: if that completes the pending order, executes it, clears it
// and requests the screen that confirms it.
bool CompletePendingOrder();

}  // namespace vanteris
