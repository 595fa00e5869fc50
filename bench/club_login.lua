-- Log-ins with the right password, members m1..m20 in turn.
local n = 0
request = function()
  n = n + 1
  return wrk.format("POST", "/club/account",
    {["Content-Type"] = "application/x-www-form-urlencoded", ["User-Agent"] = "ZorSpecAccess"},
    string.format("nick=m%d&pw=secret1&label0=0", n % 20 + 1))
end
