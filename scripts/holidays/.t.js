const H=require("date-holidays");
function probe(rules, years, c="JP"){ const h=new H(); h.init(c); for(const r of h.getRules()) h.unsetRule(r.rule);
 rules.forEach((r,i)=>h.setHoliday(r,{name:{en:"H"+i},type:"public"}));
 for(const y of years) console.log(rules[0], y, JSON.stringify(h.getHolidays(y).map(x=>x.date.slice(0,10)+" "+x.name+(x.substitute?"*":""))));}
probe(["01-01 and if saturday then previous friday"],[2021,2022]);
probe(["sunday before 01-03"],[2021,2022,2023]);
probe(["12-31 if friday then next monday"],[2021,2022]);
probe(["1 Shawwal"],[2000,2033,2034]);
probe(["monday before 01-01"],[2021,2022]);
probe(["3 days after 12-30"],[2021,2022]);
probe(["01-01 P3D"],[2021]);
probe(["12-31 P3D"],[2021,2022]);
probe(["1 Muharram"],[2008,2009]);
