#pragma once
// The title that every message box of the program bears.

namespace quorina {

inline constexpr const char* kTitoloMessaggi = "Utilizzare i numeri entro il 10";

}  // namespace quorina
