# calendars: a day in the calendars of the world, and back from a date in one of them.
$ quillory calendars 2026-12-16
Julian Calendar:                                 December 3, 2026
Hebrew Calendar:                                 6 Tevet 5787
Islamic Calendar (tabular, civil epoch):         Rajab 6, 1448 AH
Islamic Calendar (Umm al-Qura):                  Rajab 7, 1448 AH
Islamic Calendar (tabular, astronomical epoch):  Rajab 7, 1448 AH
Persian Calendar:                                Azar 25, 1405 AP
Chinese Calendar:                                Eleventh Month 8, 2026(bing-wu)
Dangi Calendar:                                  Eleventh Month 8, 2026(bing-wu)
Coptic Calendar:                                 Kiahk 7, 1743 ERA1
Ethiopic Calendar:                               Tahsas 7, 2019 ERA1
Indian National Calendar:                        Agrahayana 25, 1948 Saka
Buddhist Calendar:                               December 16, 2569 BE
Japanese Calendar:                               December 16, 8 Reiwa
Minguo Calendar:                                 December 16, 115 Minguo
$ quillory calendars 2026-12-16 --json
{
  "date": "2026-12-16",
  "calendars": {
    "julian": {"year": 2026, "month": 12, "day": 3, "leap_month": false, "leap_year": false, "text": "December 3, 2026"},
    "hebrew": {"year": 5787, "month": 4, "day": 6, "leap_month": false, "leap_year": true, "text": "6 Tevet 5787"},
    "islamic-civil": {"year": 1448, "month": 7, "day": 6, "leap_month": false, "leap_year": false, "text": "Rajab 6, 1448 AH"},
    "islamic-umalqura": {"year": 1448, "month": 7, "day": 7, "leap_month": false, "leap_year": true, "text": "Rajab 7, 1448 AH"},
    "islamic-tbla": {"year": 1448, "month": 7, "day": 7, "leap_month": false, "leap_year": false, "text": "Rajab 7, 1448 AH"},
    "persian": {"year": 1405, "month": 9, "day": 25, "leap_month": false, "leap_year": false, "text": "Azar 25, 1405 AP"},
    "chinese": {"year": 2026, "month": 11, "day": 8, "leap_month": false, "leap_year": false, "cyclic_year": "bing-wu", "text": "Eleventh Month 8, 2026(bing-wu)"},
    "dangi": {"year": 2026, "month": 11, "day": 8, "leap_month": false, "leap_year": false, "cyclic_year": "bing-wu", "text": "Eleventh Month 8, 2026(bing-wu)"},
    "coptic": {"year": 1743, "month": 4, "day": 7, "leap_month": false, "leap_year": true, "era": "ERA1", "era_number": 1, "text": "Kiahk 7, 1743 ERA1"},
    "ethiopic": {"year": 2019, "month": 4, "day": 7, "leap_month": false, "leap_year": true, "era": "ERA1", "era_number": 1, "text": "Tahsas 7, 2019 ERA1"},
    "indian": {"year": 1948, "month": 9, "day": 25, "leap_month": false, "leap_year": false, "text": "Agrahayana 25, 1948 Saka"},
    "buddhist": {"year": 2569, "month": 12, "day": 16, "leap_month": false, "leap_year": false, "text": "December 16, 2569 BE"},
    "japanese": {"year": 8, "month": 12, "day": 16, "leap_month": false, "leap_year": false, "era": "Reiwa", "era_number": 236, "text": "December 16, 8 Reiwa"},
    "roc": {"year": 115, "month": 12, "day": 16, "leap_month": false, "leap_year": false, "era": "Minguo", "era_number": 1, "text": "December 16, 115 Minguo"}
  }
}
$ quillory calendars --in hebrew 5787-04-06 --calendar hebrew,julian
Hebrew Calendar:  6 Tevet 5787
Julian Calendar:  December 3, 2026
$ quillory calendars --in hebrew 5807-01-01 --calendar hebrew --csv
calendar,year,month,day,leap_month,leap_year,era,text
hebrew,5807,1,1,false,false,,1 Tishri 5807
$ quillory calendars --in chinese 2025-06-01 --leap-month --calendar chinese
Chinese Calendar:  Sixth Monthbis 1, 2025(yi-si)
$ quillory calendars --in japanese 31-04-30 --era 235 --calendar japanese,roc --locale ja_JP
和暦:     平成31年4月30日
中華民国暦:  民国108年4月30日
$ quillory calendars 2026-12-16 --calendar hebrew,persian,islamic-civil --locale he_IL
לוח השנה העברי:           ו׳ בטבת תשפ״ז
לוח השנה הפרסי:           25 באד׳ר 1405 AP
לוח השנה המוסלמי האזרחי:  6 ברג׳ב 1448 הג׳רה
$ quillory calendars 2026-12-16 --calendar persian --locale fa_IR
تقویم هجری شمسی:  ۲۵ آذر ۱۴۰۵
$ quillory calendars --in hebrew 5786-02-30
2> Day 30 out of range: Heshvan 5786 has 29 days.
[1]
$ quillory calendars --in hebrew 5786-13-01
2> Month 13 out of range: the Hebrew year 5786 has 12 months.
[1]
$ quillory calendars --in chinese 2026-11-01 --leap-month
2> The Chinese year 2026 has no leap month 11.
[1]
$ quillory calendars 0600-01-01 --calendar islamic-civil
2> 0600-01-01 is before the epoch of the Islamic (civil) calendar.
[1]
$ quillory calendars 0600-01-01 --calendar julian,islamic-civil
Julian Calendar:                          December 30, 599
Islamic Calendar (tabular, civil epoch):  0600-01-01 is before the epoch of the Islamic (civil) calendar.
$ quillory calendars --in mayan 1-1-1
2> quillory: unknown calendar 'mayan' (one of julian, hebrew, islamic-civil, islamic-umalqura, islamic-tbla, persian, chinese, dangi, coptic, ethiopic, indian, buddhist, japanese, roc); see quillory calendars --help
[2]
$ quillory calendars "6 Tevet 5787" --calendar julian,persian
Julian Calendar:   December 3, 2026
Persian Calendar:  Azar 25, 1405 AP
$ quillory calendars persian:1405-09-25 --calendar hebrew --json
{
  "date": "2026-12-16",
  "calendars": {
    "hebrew": {"year": 5787, "month": 4, "day": 6, "leap_month": false, "leap_year": true, "text": "6 Tevet 5787"}
  }
}
$ quillory facts hebrew:5787-04-06 --fields date
International: 2026-12-16
$ quillory calendars "30 Heshvan 5786"
2> '30 Heshvan 5786': Day 30 out of range: Heshvan 5786 has 29 days.
[1]
