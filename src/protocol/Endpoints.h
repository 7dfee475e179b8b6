/*
 * Fixes the protocol version and the request paths, which `GameService` matches character for
 * character, with a GET's query already split off.
 */
#pragma once

#include <string_view>

namespace vask {

/// The version of the protocol, which requests carry.
inline constexpr int kProtocolVersion = 28;

/// The paths below the server's address.
namespace Endpoint {

inline constexpr std::string_view kVersion = "/Vask/version.json";
inline constexpr std::string_view kTime = "/Vask/timeget.php";

inline constexpr std::string_view kNewProfilePost = "/Vask/UserData_ver0/newmydata_post.php";
// Handled exactly like `kNewProfilePost`: both routes lead to the same profile upload.
inline constexpr std::string_view kProfilePost = "/Vask/UserData_ver23/mydata_post.php";
inline constexpr std::string_view kEndRankPost = "/Vask/UserData_ver23/mugenrank_update.php";

inline constexpr std::string_view kTakeOverPost = "/Vask/TakeOverData_ver0/savedata_post.php";
inline constexpr std::string_view kTakeOverGet = "/Vask/TakeOverData_ver0/savedata_get.php";
// Differs from `kTakeOverPost` by a single letter, the second d of `saveddata`. They are separate
// routes, one to confirm and one to upload, so the spelling must stay as it is.
inline constexpr std::string_view kTakeOverConfirm = "/Vask/TakeOverData_ver0/saveddata_post.php";

inline constexpr std::string_view kRankingGet = "/Vask/UserData_ver0/ranking_get.php";
inline constexpr std::string_view kRankingPost = "/Vask/UserData_ver0/ranking_post.php";

inline constexpr std::string_view kPetBattlePost = "/Vask/UserData_ver0/petbattle_post.php";
inline constexpr std::string_view kPetBattleEnemyGet = "/Vask/UserData_ver0/petbattle_enemy_get.php";
inline constexpr std::string_view kArenaEnemyGet = "/Vask/UserData_ver0/arena_enemy_get.php";

}  // namespace Endpoint
}  // namespace vask
