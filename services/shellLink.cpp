// The services' only reach into the shell: main_mc's share_obj and the way back to the title.
#include "services/shellLink.hpp"

#include "rt/record.hpp"
#include "rt/stage.hpp"
#include "shell/MainContent.hpp"
#include "shell/SaveRecord.hpp"

// Any missing link on the way gives null, so callers must test the result. The shared pointer
// keeps the record alive even if the clip goes away.
std::shared_ptr<rt::LocalRecord> shareObj() {
  rt::Stage* stage = rt::Stage::current();
  auto* root = stage && stage->root() ? stage->root()->asContainer() : nullptr;
  auto* main = root ? root->childAs<MainContent>("main_mc") : nullptr;
  return main ? main->share_obj : nullptr;
}

int tipsHeld(const rt::LocalRecord& rec) {
  const rt::Json* v = rec.get(SaveRecord::TIPS_NUM);
  return SaveRecord::tipsValid(v) ? SaveRecord::tipsNum(v) : 0;
}

// Changes the record without calling recordFlush, which AppRoot does itself after adding a video's
// hint.
void tipsAddSet(rt::LocalRecord& rec, int n) {
  rec.set(SaveRecord::TIPS_NUM, SaveRecord::tipsAdded(rec.get(SaveRecord::TIPS_NUM), n));
}

// A missing key, the number 1 and the text "true" all read as false.
bool recordFlag(const rt::LocalRecord& rec, const std::string& key) {
  const rt::Json* v = rec.get(key);
  return v && v->is_boolean() && v->get<bool>();
}

void mainContentGoTitle(MainContent& main) {
  main.gotoAndStop("title");
  main.soundPlaySet("se_door_close");
}
