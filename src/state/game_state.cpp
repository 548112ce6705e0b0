// Defaults, fixed tables and the by-name view of GameState's fields.
#include "state/game_state.h"

namespace sprout {

namespace {

constexpr int kBands[31] = {0,   800, 836, 856, 876, 887, 889, 900, 911, 915, 926,
                            937, 940, 951, 954, 964, 966, 971, 976, 981, 983, 985,
                            987, 988, 990, 992, 994, 996, 997, 998, 999};
constexpr int kRanks[11] = {0, 857, 901, 927, 952, 967, 986, 990, 995, 998, 1001};
constexpr int kPoints[31] = {0,    6,   6,   1,   35,  40,  50,   60,   80,  100, 110,
                             120,  60,  150, 160, 260, 300, 300,  420,  410, 500, 500,
                             8000, 600, 750, 700, 830, 850, 1500, 2000, 1500};
constexpr int kDurations[6] = {0, 15, 30, 60, 180, 480};

template <std::size_t N>
void fillOwned(std::array<Value, N>& flags) {
  flags[1] = 1;
  for (std::size_t i = 2; i < N; ++i) flags[i] = 0;
}

}  // namespace

void GameState::setDefaults() {
  *this = GameState{};  // every field unset first
  for (int n = 1; n <= kPlots; ++n) k[n] = 0;
  for (int n = 1; n <= kKinds; ++n) seito[n] = 0;
  for (int n = 1; n <= kKinds; ++n) reakakuritu[n] = kBands[n];
  for (int n = 1; n <= kLevels; ++n) rank[n] = kRanks[n];
  for (int n = 1; n <= kKinds; ++n) np[n] = kPoints[n];
  for (int n = 1; n <= 5; ++n) kanryoujikoku[n] = kDurations[n];
  point = 0;
  tmppoint = 0;
  imanorank = rank[1];
  senzokuhisyo = 1;
  tmpsenzokuhisyo = 1;
  fillOwned(hisyokounyuu);
  fillOwned(tmphisyokounyuu);
  kyoukan = 1;
  tmpkyoukan = 1;
  fillOwned(kyoukankounyuu);
  fillOwned(tmpkyoukankounyuu);
  sisetu = 1;
  tmpsisetu = 1;
  fillOwned(sisetukounyuu);
  fillOwned(tmpsisetukounyuu);
  situtyou = 1;
  tmpsitutyou = 1;
  fillOwned(situtyoukounyuu);
  fillOwned(tmpsitutyoukounyuu);
  itema = 5;
  itemno = 0;
  itemflg = 0;
  tmpitema = 5;
  tmpitemno = 0;
  tmpitemflg = 0;
  hasseikakuritu = 2;
  karerukakuritu = 2;
  haneiflg = 0;
  kaitenflg = 0;
  gamenflg = 0;
  mousedownflg = 0;
  sentaku = 0;
  kuriaflg = 0;
}

namespace {

template <std::size_t N>
void addIndexed(std::vector<GameState::Field>& out, const char* base, std::array<Value, N>& a,
                int count) {
  for (int n = 1; n <= count; ++n)
    out.push_back({std::string(base) + std::to_string(n), &a[static_cast<std::size_t>(n)],
                   FieldType::Integer});
}

}  // namespace

std::vector<GameState::Field> GameState::savedFields() {
  using F = GameState::Field;
  std::vector<F> out;
  out.reserve(104);
  addIndexed(out, "k", k, kPlots);
  out.push_back({"point", &point, FieldType::Integer});
  out.push_back({"timhouti", &timhouti, FieldType::Real});
  out.push_back({"hun", &hun, FieldType::Real});
  out.push_back({"timeset", &timeset, FieldType::Integer});
  out.push_back({"imanorank", &imanorank, FieldType::Integer});
  out.push_back({"senzokuhisyo", &senzokuhisyo, FieldType::Integer});
  addIndexed(out, "hisyokounyuu", hisyokounyuu, 4);
  out.push_back({"kyoukan", &kyoukan, FieldType::Integer});
  addIndexed(out, "kyoukankounyuu", kyoukankounyuu, kLevels);
  out.push_back({"sisetu", &sisetu, FieldType::Integer});
  addIndexed(out, "sisetukounyuu", sisetukounyuu, kLevels);
  out.push_back({"situtyou", &situtyou, FieldType::Integer});
  addIndexed(out, "situtyoukounyuu", situtyoukounyuu, kLevels);
  addIndexed(out, "seito", seito, kKinds);
  out.push_back({"itema", &itema, FieldType::Integer});
  out.push_back({"itemno", &itemno, FieldType::Integer});
  out.push_back({"itemflg", &itemflg, FieldType::Integer});
  out.push_back({"kuriaflg", &kuriaflg, FieldType::Integer});
  return out;
}

std::vector<GameState::Field> GameState::fields() {
  using F = GameState::Field;
  std::vector<F> out = savedFields();
  auto add = [&](const char* name, Value& v, FieldType t = FieldType::Integer) {
    out.push_back({name, &v, t});
  };
  add("tmppoint", tmppoint);
  add("tmpimanorank", tmpimanorank);
  add("tmpsenzokuhisyo", tmpsenzokuhisyo);
  addIndexed(out, "tmphisyokounyuu", tmphisyokounyuu, 4);
  add("tmpkyoukan", tmpkyoukan);
  addIndexed(out, "tmpkyoukankounyuu", tmpkyoukankounyuu, kLevels);
  add("tmpsisetu", tmpsisetu);
  addIndexed(out, "tmpsisetukounyuu", tmpsisetukounyuu, kLevels);
  add("tmpsitutyou", tmpsitutyou);
  addIndexed(out, "tmpsitutyoukounyuu", tmpsitutyoukounyuu, kLevels);
  add("tmpitema", tmpitema);
  add("tmpitemno", tmpitemno);
  add("tmpitemflg", tmpitemflg);
  add("timkidou", timkidou, FieldType::Real);
  add("loop1", loop1, FieldType::Real);
  add("loop2", loop2, FieldType::Real);
  add("hasseikakuritu", hasseikakuritu);
  add("karerukakuritu", karerukakuritu);
  add("haneiflg", haneiflg);
  add("kaitenflg", kaitenflg);
  add("gamenflg", gamenflg);
  add("mousedownflg", mousedownflg);
  add("sentaku", sentaku);
  add("tmp", tmp);
  add("tmp2", tmp2);
  add("tmp3", tmp3);
  add("tmp4", tmp4);
  add("tmp5", tmp5);
  add("imanopage", imanopage);
  add("imanobangou", imanobangou);
  add("imanokaisetu", imanokaisetu);
  addIndexed(out, "reakakuritu", reakakuritu, kKinds);
  addIndexed(out, "rank", rank, kLevels);
  addIndexed(out, "np", np, kKinds);
  addIndexed(out, "kanryoujikoku", kanryoujikoku, 5);
  return out;
}

Value* GameState::field(std::string_view name, FieldType* type) {
  for (auto& f : fields()) {
    if (f.name == name) {
      if (type) *type = f.type;
      return f.value;
    }
  }
  return nullptr;
}

}  // namespace sprout
