<!-- World times: the current time in cities around the world, with the
     visitor's own time on top, updated every second.
     To change: the CITIES list - a name and a time zone from the IANA list
     ("Europe/Paris", "America/Chicago", "Asia/Kolkata", ...). Summer time is
     taken into account by the browser. -->
<table id="qm-worldtime" class="qm-worldtime">
  <caption>World times</caption>
  <thead><tr><th scope="col">City</th><th scope="col">Time</th><th scope="col">Day</th></tr></thead>
  <tbody></tbody>
</table>
<style>
  .qm-worldtime { border-collapse: collapse; font: 14px Arial, Helvetica, sans-serif; }
  .qm-worldtime caption { font-weight: bold; color: #800000; padding-bottom: 0.3em; }
  .qm-worldtime th, .qm-worldtime td { border: 1px solid #C0A080; padding: 0.25em 0.8em; text-align: left; }
  .qm-worldtime th { background: #800000; color: #FFFFFF; }
  .qm-worldtime td:nth-child(2) { font-family: "Courier New", monospace; font-weight: bold; }
  .qm-worldtime tr.qm-worldtime-here td { background: #FFF3D0; }
</style>
<script>
(() => {
  const CITIES = [
    ['London', 'Europe/London'],
    ['Paris', 'Europe/Paris'],
    ['Moscow', 'Europe/Moscow'],
    ['Dubai', 'Asia/Dubai'],
    ['New Delhi', 'Asia/Kolkata'],
    ['Beijing', 'Asia/Shanghai'],
    ['Tokyo', 'Asia/Tokyo'],
    ['Sydney', 'Australia/Sydney'],
    ['Sao Paulo', 'America/Sao_Paulo'],
    ['New York', 'America/New_York'],
    ['Los Angeles', 'America/Los_Angeles'],
    ['Honolulu', 'Pacific/Honolulu']
  ];

  const table = document.getElementById('qm-worldtime');
  if (!table) return;
  const body = table.tBodies[0];
  const rows = [];

  function addRow(name, zone) {
    const tr = body.insertRow();
    tr.insertCell().textContent = name;
    const time = tr.insertCell();
    const day = tr.insertCell();
    try {
      rows.push({
        time, day,
        timeFmt: new Intl.DateTimeFormat(undefined, { timeZone: zone, hour: '2-digit', minute: '2-digit', second: '2-digit' }),
        dayFmt: new Intl.DateTimeFormat(undefined, { timeZone: zone, weekday: 'short', day: 'numeric', month: 'short' })
      });
    } catch (e) {
      time.textContent = 'unknown time zone';   // a misspelt zone must not stop the other rows
    }
    return tr;
  }

  addRow('Your time', undefined).className = 'qm-worldtime-here';
  CITIES.forEach(([name, zone]) => addRow(name, zone));

  function tick() {
    const now = new Date();
    for (const r of rows) {
      r.time.textContent = r.timeFmt.format(now);
      r.day.textContent = r.dayFmt.format(now);
    }
    setTimeout(tick, 1000 - now.getMilliseconds() + 5);
  }
  tick();
})();
</script>
