// The occurrences ical.js reads in an iCalendar file, as JSON lines on
// standard output: [start, summary], start "YYYY-MM-DD" for an all-day event
// and the UTC instant "YYYY-MM-DDTHH:MM:SSZ" for a timed one. Recurring
// events are expanded by ical.js, their RECURRENCE-ID instances related.
// With --days, an all-day event of several days gives a line for each of its
// days (DTSTART up to the exclusive DTEND).
//     node occurrences.mjs FILE.ics [--days]
import fs from 'node:fs';
import ICAL from 'ical.js';

const calendar = new ICAL.Component(ICAL.parse(fs.readFileSync(process.argv[2], 'utf8')));
for (const zone of calendar.getAllSubcomponents('vtimezone')) ICAL.TimezoneService.register(zone);

const eachDay = process.argv[3] === '--days';
const events = calendar.getAllSubcomponents('vevent').map((component) => new ICAL.Event(component));
const start = (time) => (time.isDate ? time.toString() : time.toJSDate().toISOString().replace('.000Z', 'Z'));
const print = (startDate, endDate, summary) => {
  if (!eachDay || !startDate.isDate) {
    console.log(JSON.stringify([start(startDate), summary]));
    return;
  }
  for (const day = startDate.clone(); day.compare(endDate) < 0; day.adjust(1, 0, 0, 0)) {
    console.log(JSON.stringify([start(day), summary]));
  }
};
for (const event of events) {
  if (event.isRecurrenceException()) continue;
  for (const other of events) {
    if (other.uid === event.uid && other.isRecurrenceException()) event.relateException(other);
  }
  if (!event.isRecurring()) {
    print(event.startDate, event.endDate, event.summary);
    continue;
  }
  const iterator = event.iterator();
  for (let next = iterator.next(), count = 0; next && count < 1000; next = iterator.next(), ++count) {
    const details = event.getOccurrenceDetails(next);
    print(details.startDate, details.endDate, details.item.summary);
  }
}
