#pragma once

#include "platform/http/IHttpClient.h"

#include <filesystem>

namespace platform {

// The temporary file a download to `target` is written to: beside it, with ".tmp" appended.
std::filesystem::path TemporaryDownloadFile(const std::filesystem::path& target);

// Ends a download whose body is complete in the temporary file: a successful result that the check accepts
// moves it onto the target; otherwise the temporary file is removed and a successful result becomes Failed.
void SettleDownload(const std::filesystem::path& target, const HttpDownloadCheck& check, HttpResult& result);

// Removes the temporary file of an unfinished download.
void DiscardDownload(const std::filesystem::path& target);

}  // namespace platform
