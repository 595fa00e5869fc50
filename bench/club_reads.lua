-- The club's read commands, taken in turn: the balance, a profile, the top
-- ten, the member count and a place. Members m1..m20 exist.
local forms = {
  "nick=m%d&labelzorread=0",
  "nick=m%d&labelinforead=0",
  "crdmerv3kon=0",
  "label1=0",
  "crdmerv3rating=0.%d",
}
local n = 0
request = function()
  n = n + 1
  local body = string.format(forms[n % #forms + 1], n % 20 + 1)
  return wrk.format("POST", "/club/account",
    {["Content-Type"] = "application/x-www-form-urlencoded", ["User-Agent"] = "ZorSpecAccess"}, body)
end
