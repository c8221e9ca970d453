#pragma once
// The user cells the OPM masters preset on every shape, by name, so that a misspelt name does
// not build.
namespace usercell {

inline constexpr char kID[] = "User.ID";              // the shape's row (-1: none yet)
inline constexpr char kType[] = "User.Type";          // its OPMType, as stored
inline constexpr char kParent[] = "User.Parent";      // its container's row (-1: none)
inline constexpr char kOPDType[] = "User.OPDType";    // the readable name of its type
inline constexpr char kLineColor[] = "User.LineColor";
inline constexpr char kDefault[] = "User.Default";    // a link's default tag
inline constexpr char kNonComp[] = "User.NonComp";    // a pipe's non-comprehensive flag

}  // namespace usercell
