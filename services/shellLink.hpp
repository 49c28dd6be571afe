// Where the services meet the shell: the save record held by the main content clip, and its way home.
#pragma once
#include <memory>
#include <string>

#include "rt/art.hpp"

namespace rt {
class LocalRecord;
}
class MainContent;

/// The save record: the document root's child main_mc, its share_obj. Null until that clip opened it.
std::shared_ptr<rt::LocalRecord> shareObj();
/// The hints held: `tipsNum` within 0..999999, none when it is no number of at least 0.
int tipsHeld(const rt::LocalRecord& rec);
/// Adds `n` hints (negative to spend), saturating within 0..999999.
void tipsAddSet(rt::LocalRecord& rec, int n);
/// The record's key read as a Boolean: true only for the JSON value true.
bool recordFlag(const rt::LocalRecord& rec, const std::string& key);
/// The main content clip shows "title" and plays "se_door_close" through its soundPlaySet.
void mainContentGoTitle(MainContent& main);
