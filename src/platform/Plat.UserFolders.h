#pragma once
// The user's folders on their XDG places. Every folder comes without trailing "/"; "" when it cannot be told.
#include <string>

namespace plat {

// $HOME, else the home folder of the user's account.
std::string HomeFolder();
// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
std::string ConfigHomeFolder();
// A user folder named in user-dirs.dirs of ConfigHomeFolder() by its key (XDG_DESKTOP_DIR="$HOME/Desktop"),
// else home/fallback when that folder exists, else the home folder.
std::string UserFolder(const std::string& key, const std::string& fallback);
// The first writable folder of $XDG_DATA_DIRS (default /usr/local/share:/usr/share), else /var/tmp.
std::string CommonDataFolder();

}   // namespace plat
