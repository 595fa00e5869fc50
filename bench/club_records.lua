-- The records script's reads, taken in turn: the list of table 67 (some
-- hundreds of records) and the chat (table 100).
local forms = { "gid=67", "gid=100" }
local n = 0
request = function()
  n = n + 1
  return wrk.format("POST", "/club/records",
    {["Content-Type"] = "application/x-www-form-urlencoded", ["User-Agent"] = "ZorSpecAccess"}, forms[n % #forms + 1])
end
