#pragma once

// The two tables of the robot gods. Saved games carry them from load to save, but no rule depends on a row.

#include <cstdint>

#include "base/record_list.h"

namespace vanteris {

struct RobotAction {
    std::int8_t cCleAction = 0;  // what `iIdent` numbers: 1 a power, 2 an order, 3 a request
    int iIdent = -1;
    int iIdMethode = 0;
    int iParamAction = 0;
};

struct RobotMethode {
    int iIdent = -1;
    int iParam1Methode = 0;
    int iParam2Methode = 0;
};

// The common add, except that the first row of a table always becomes number 1. Both return the number.
int ifnAjouteRobotAction(RecordList<RobotAction>& table, RobotAction row);
int ifnAjouteRobotMethode(RecordList<RobotMethode>& table, RobotMethode row);

inline auto* ifnRechRobotAction_Nr(int number, auto& table) {
    return SearchByNumber("ifnRechRobotAction_Nr", number, table);
}
inline auto* ifnRechRobotMethode_Nr(int number, auto& table) {
    return SearchByNumber("ifnRechRobotMethode_Nr", number, table);
}

// Both replace `found` with the matching rows and return -1, whatever they found.
int ifnRechRobotAction(int key, int number, const RecordList<RobotAction>& table,
                       RecordList<RobotAction>& found);
int ifnListeRobotMethode(int number, const RecordList<RobotMethode>& table, RecordList<RobotMethode>& found);

}  // namespace vanteris
