#pragma once
// A bank, with links, states, structures and conditions of every kind: 22 sentences as a new
// modeller writes them down.
#include <vector>

namespace testsupport {

inline const std::vector<const char*> kBankModel = {
    "Bank consists of ATM and Branch.",
    "Bank serves Customer.",
    "Customer handles Withdrawing.",
    "Cafe Owner handles Balance Updating.",
    "Balance Updating affects Account Balance.",
    "Account exhibits Account Balance.",
    "Bank Card exhibits Card Number.",
    "Withdrawing requires Bank Card.",
    "Withdrawing yields Cash.",
    "Withdrawing consumes Withdrawal Request.",
    "Account can be open or closed.",
    "Withdrawing occurs if Account is open.",
    "ATM consists of Screen and Keypad.",
    "Depositing affects Account.",
    "Customer handles Depositing.",
    "Depositing consumes Cash.",
    "Withdrawing invokes Balance Updating.",
    "Statement Printing yields Statement.",
    "Branch exhibits Address.",
    "Cafe Owner handles Depositing.",
    "Bank Card and Cash are Assets.",
    "Account relates to 2 Bank Card.",
};

}  // namespace testsupport
