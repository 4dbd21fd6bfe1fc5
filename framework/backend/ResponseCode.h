/*
 * Answer codes that travel as plain integers in JSON, so their values must stay fixed.
 */
#pragma once

namespace sv {

enum class ResponseCode {
    New = 1,
    Unknown = 100,
    Success = 101,
    Canceled = 102,
    DatabaseError = 103,
    NoInternet = 105,
};

}  // namespace sv
