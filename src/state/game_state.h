// GameState: every value of the game in one record, with its start-up defaults and fixed tables.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "state/value.h"

namespace sprout {

enum class FieldType { Integer, Real };

// Indexed fields are arrays indexed from 1 (element 0 is unused), so k[n] is the field "k<n>".
struct GameState {
  static constexpr int kPlots = 27;
  static constexpr int kKinds = 30;
  static constexpr int kLevels = 10;

  // Plots and kinds.
  std::array<Value, kPlots + 1> k{};
  std::array<Value, kKinds + 1> seito{};

  // Score and rank.
  Value point, tmppoint;
  Value imanorank, tmpimanorank;

  // Staff tracks: the choice in use and the owned flags, with their staged twins.
  Value senzokuhisyo, tmpsenzokuhisyo;
  std::array<Value, 5> hisyokounyuu{}, tmphisyokounyuu{};
  Value kyoukan, tmpkyoukan;
  std::array<Value, kLevels + 1> kyoukankounyuu{}, tmpkyoukankounyuu{};
  Value sisetu, tmpsisetu;
  std::array<Value, kLevels + 1> sisetukounyuu{}, tmpsisetukounyuu{};
  Value situtyou, tmpsitutyou;
  std::array<Value, kLevels + 1> situtyoukounyuu{}, tmpsitutyoukounyuu{};

  // Item boost.
  Value itema, itemno, itemflg;
  Value tmpitema, tmpitemno, tmpitemflg;

  // Growth-run timing (times in ms since the epoch, loops in seconds).
  Value timeset, hun, timhouti, timkidou, loop1, loop2;

  // Odds (denominators).
  Value hasseikakuritu, karerukakuritu;

  // Flags.
  Value haneiflg, kaitenflg, gamenflg, mousedownflg, sentaku, kuriaflg;

  // Page and dialog temporaries.
  Value tmp, tmp2, tmp3, tmp4, tmp5, imanopage, imanobangou, imanokaisetu;

  // Fixed tables.
  std::array<Value, kKinds + 1> reakakuritu{};
  std::array<Value, kLevels + 1> rank{};
  std::array<Value, kKinds + 1> np{};
  std::array<Value, 6> kanryoujikoku{};

  // The start-up defaults: every default and fixed table; fields without a default become unset.
  void setDefaults();

  struct Field {
    std::string name;
    Value* value;
    FieldType type;
  };
  // Every field by its game name (k1..k27, point, tmpkyoukan, reakakuritu5, ...).
  std::vector<Field> fields();
  // The 104 saved fields in the save file's order.
  std::vector<Field> savedFields();
  // A field by name, or nullptr.
  Value* field(std::string_view name, FieldType* type = nullptr);
};

}  // namespace sprout
