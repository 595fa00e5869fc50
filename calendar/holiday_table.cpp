// The built-in holiday table. A record: the date key (DD.MM.YYYY, the year
// "0000" when the holiday has no year of origin, or a movable key), the
// category, the picture, then the name in RUS ENG DEU FRA SPA CHI ITA CZE JAP
// KOR, each ended by '#'. A year is given only where the founding date is a
// matter of record. Orthodox fixed feasts stand on their civil dates.

#include <iterator>
#include <string_view>

#include "calendar/holidays.h"

namespace mt {
namespace {

constexpr std::string_view kRecords[] = {
    "01.01.0000#ALL#R_NEWYEAR#Новый год#New Year#Neujahr#Nouvel An#Año Nuevo#新年#Capodanno#Nový rok#元日#새해#",
    "25.01.0000#RUS#R_BOOK000#Татьянин день#Tatiana Day#Tatjanatag#Fête de sainte Tatiana#Día de Tatiana#塔季扬娜日#Giorno di Tatiana#Den Taťány#タチアナの日#타티야나의 날#",
    "****3.2.01#USA#R_USAFLAG#День Мартина Лютера Кинга#Martin Luther King Jr. Day#Martin-Luther-King-Tag#Journée Martin Luther King#Día de Martin Luther King#马丁·路德·金纪念日#Giorno di Martin Luther King#Den Martina Luthera Kinga#キング牧師記念日#마틴 루서 킹의 날#",
    "14.02.0000#ALL#R_VALENTI#День святого Валентина#Valentine`s Day#Valentinstag#Saint-Valentin#San Valentín#情人节#San Valentino#Svatý Valentýn#バレンタインデー#밸런타인데이#",
    "21.02.0000#ALL#R_BOOK000#Международный день родного языка#International Mother Language Day#Internationaler Tag der Muttersprache#Journée internationale de la langue maternelle#Día Internacional de la Lengua Materna#国际母语日#Giornata internazionale della lingua madre#Mezinárodní den mateřského jazyka#国際母語デー#국제 모어의 날#",
    "23.02.0000#RUS#R_SHIELD0#День защитника Отечества#Defender of the Fatherland Day#Tag des Verteidigers des Vaterlandes#Jour du défenseur de la patrie#Día del Defensor de la Patria#祖国保卫者日#Giorno del difensore della patria#Den obránců vlasti#祖国防衛者の日#조국 수호자의 날#",
    "01.03.0000#ENG#R_FLOWER0#День святого Давида#St David`s Day#St.-David-Tag#Saint-David#Día de San David#圣大卫日#Giorno di San Davide#Den svatého Davida#聖デイヴィッドの日#성 데이비드의 날#",
    "08.03.0000#ALL#R_FLOWER0#Международный женский день#International Women`s Day#Internationaler Frauentag#Journée internationale des femmes#Día Internacional de la Mujer#国际妇女节#Festa della donna#Mezinárodní den žen#国際女性デー#세계 여성의 날#",
    "14.03.0000#ALL#R_ALLPROG#День числа пи#Pi Day#Pi-Tag#Journée de pi#Día de pi#圆周率日#Giorno del pi greco#Den pí#円周率の日#파이데이#",
    "17.03.0000#ALL#R_CLOVER0#День святого Патрика#St Patrick`s Day#St. Patrick`s Day#Saint-Patrick#Día de San Patricio#圣帕特里克节#Festa di San Patrizio#Den svatého Patrika#聖パトリックの祝日#성 패트릭의 날#",
    "27.03.0000#ALL#R_MASK000#Всемирный день театра#World Theatre Day#Welttheatertag#Journée mondiale du théâtre#Día Mundial del Teatro#世界戏剧日#Giornata mondiale del teatro#Světový den divadla#世界演劇の日#세계 연극의 날#",
    "01.04.0000#ALL#R_MASK000#День смеха#April Fools` Day#Aprilscherz-Tag#Poisson d`avril#Día de las bromas de abril#愚人节#Pesce d`aprile#Apríl#エイプリルフール#만우절#",
    "07.04.0000#ALL#R_GLOBE00#Всемирный день здоровья#World Health Day#Weltgesundheitstag#Journée mondiale de la santé#Día Mundial de la Salud#世界卫生日#Giornata mondiale della salute#Světový den zdraví#世界保健デー#세계 보건의 날#",
    "12.04.1961#RUS#R_ROCKET0#День космонавтики#Cosmonautics Day#Tag der Kosmonautik#Journée de la cosmonautique#Día de la Cosmonáutica#航天日#Giornata della cosmonautica#Den kosmonautiky#宇宙飛行士の日#우주 비행의 날#",
    "22.04.1970#ALL#R_GLOBE00#День Земли#Earth Day#Tag der Erde#Jour de la Terre#Día de la Tierra#地球日#Giornata della Terra#Den Země#アースデー#지구의 날#",
    "23.04.0000#ENG#R_ENGFLAG#День святого Георгия#St George`s Day#St.-Georgs-Tag#Saint-Georges#Día de San Jorge#圣乔治日#Giorno di San Giorgio#Den svatého Jiří#聖ジョージの日#성 조지의 날#",
    "01.05.0000#ALL#R_FLOWER0#Праздник Весны и Труда#Labour Day#Tag der Arbeit#Fête du Travail#Día del Trabajo#劳动节#Festa dei lavoratori#Svátek práce#メーデー#노동절#",
    "02.05.1808#ISP#R_ISPFLAG#Восстание Второго мая#Dos de Mayo Uprising Day#Tag des Aufstands vom 2. Mai#Soulèvement du Dos de Mayo#Dos de Mayo#五月二日起义纪念日#Rivolta del Dos de Mayo#Povstání 2. května#5月2日蜂起記念日#5월 2일 봉기 기념일#",
    "08.05.1945#FRA#R_VICTORY#День победы 1945 года#Victory in Europe Day#Tag der Befreiung#Victoire 1945#Día de la Victoria en Europa#欧洲胜利日#Giorno della vittoria in Europa#Den vítězství#ヨーロッパ戦勝記念日#유럽 전승 기념일#",
    "09.05.1945#RUS#R_VICTORY#День Победы#Victory Day#Tag des Sieges#Jour de la Victoire#Día de la Victoria#胜利日#Giorno della vittoria#Den vítězství#戦勝記念日#전승 기념일#",
    "****2.1.05#USA#R_FLOWER0#День матери#Mother`s Day#Muttertag#Fête des mères#Día de la Madre#母亲节#Festa della mamma#Den matek#母の日#어머니의 날#",
    "18.05.0000#ALL#R_MASK000#Международный день музеев#International Museum Day#Internationaler Museumstag#Journée internationale des musées#Día Internacional de los Museos#国际博物馆日#Giornata internazionale dei musei#Mezinárodní den muzeí#国際博物館の日#세계 박물관의 날#",
    "****l.2.05#USA#R_USAFLAG#День поминовения#Memorial Day#Memorial Day#Memorial Day#Día de los Caídos#阵亡将士纪念日#Memorial Day#Den obětí válek#戦没将兵追悼記念日#현충일 (미국)#",
    "01.06.0000#ALL#R_CHILDRN#День защиты детей#Children`s Day#Kindertag#Journée des enfants#Día del Niño#儿童节#Giornata dei bambini#Den dětí#こどもの日 (国際)#국제 어린이날#",
    "12.06.1990#RUS#R_RUSFLAG#День России#Russia Day#Tag Russlands#Jour de la Russie#Día de Rusia#俄罗斯日#Giorno della Russia#Den Ruska#ロシアの日#러시아의 날#",
    "21.06.1982#FRA#R_MUSIC00#Праздник музыки#Music Day#Fest der Musik#Fête de la musique#Fiesta de la Música#音乐节#Festa della musica#Svátek hudby#音楽の日#음악 축제#",
    "04.07.1776#USA#R_USAFLAG#День независимости США#Independence Day#Unabhängigkeitstag#Fête de l`indépendance#Día de la Independencia#美国独立日#Giorno dell`indipendenza#Den nezávislosti#独立記念日#독립기념일 (미국)#",
    "14.07.1789#FRA#R_FRAFLAG#День взятия Бастилии#Bastille Day#Sturm auf die Bastille#Fête nationale#Toma de la Bastilla#巴士底日#Presa della Bastiglia#Dobytí Bastily#パリ祭#바스티유의 날#",
    "20.07.1969#ALL#R_ROCKET0#Высадка человека на Луну#Moon Landing Day#Tag der Mondlandung#Premier pas sur la Lune#Llegada del hombre a la Luna#人类登月日#Sbarco sulla Luna#Přistání na Měsíci#月面着陸の日#달 착륙의 날#",
    "22.08.0000#RUS#R_RUSFLAG#День Государственного флага России#Russian Flag Day#Tag der russischen Flagge#Jour du drapeau russe#Día de la Bandera de Rusia#俄罗斯国旗日#Giorno della bandiera russa#Den ruské vlajky#ロシア国旗の日#러시아 국기의 날#",
    "01.09.0000#RUS#R_BOOK000#День знаний#Knowledge Day#Tag des Wissens#Jour de la connaissance#Día del Conocimiento#知识日#Giorno della conoscenza#Den vědění#知識の日#지식의 날#",
    "08.09.1812#RUS#R_RUSGEOR#День Бородинского сражения#Borodino day#Tag der Schlacht bei Borodino#Jour de la bataille de Borodino#Día de la batalla de Borodinó#博罗季诺战役纪念日#Giorno della battaglia di Borodino#Den bitvy u Borodina#ボロジノの戦いの日#보로디노 전투의 날#",
    "13.09.0000#ALL#R_ALLPROG#День программиста#Programmer`s day#Tag des Programmierers#Jour du programmeur#Día del Programador#程序员节#Giorno del programmatore#Den programátorů#プログラマーの日#프로그래머의 날#",
    "21.09.0000#ALL#R_DOVE000#Международный день мира#International Day of Peace#Internationaler Tag des Friedens#Journée internationale de la paix#Día Internacional de la Paz#国际和平日#Giornata internazionale della pace#Mezinárodní den míru#国際平和デー#세계 평화의 날#",
    "01.10.0000#ALL#R_MUSIC00#Международный день музыки#International Music Day#Weltmusiktag#Journée internationale de la musique#Día Internacional de la Música#国际音乐日#Giornata internazionale della musica#Mezinárodní den hudby#国際音楽の日#세계 음악의 날#",
    "03.10.1990#DEU#R_DEUFLAG#День германского единства#German Unity Day#Tag der Deutschen Einheit#Jour de l`unité allemande#Día de la Unidad Alemana#德国统一日#Giorno dell`unità tedesca#Den německé jednoty#ドイツ統一の日#독일 통일의 날#",
    "04.10.1957#ALL#R_ROCKET0#Запуск первого спутника#First Satellite Day#Tag des ersten Satelliten#Lancement du premier satellite#Lanzamiento del primer satélite#第一颗人造卫星发射日#Lancio del primo satellite#Vypuštění první družice#初の人工衛星打ち上げの日#첫 인공위성 발사의 날#",
    "05.10.0000#ALL#R_BOOK000#Всемирный день учителя#World Teachers` Day#Weltlehrertag#Journée mondiale des enseignants#Día Mundial de los Docentes#世界教师日#Giornata mondiale degli insegnanti#Světový den učitelů#世界教師デー#세계 교사의 날#",
    "12.10.0000#ISP#R_ISPFLAG#Национальный праздник Испании#National Day of Spain#Spanischer Nationalfeiertag#Fête nationale espagnole#Fiesta Nacional de España#西班牙国庆日#Festa nazionale spagnola#Španělský národní svátek#スペイン建国記念日#스페인 국경일#",
    "24.10.1945#ALL#R_GLOBE00#День Организации Объединённых Наций#United Nations Day#Tag der Vereinten Nationen#Journée des Nations unies#Día de las Naciones Unidas#联合国日#Giornata delle Nazioni Unite#Den Organizace spojených národů#国連デー#국제 연합의 날#",
    "31.10.0000#ALL#R_HALLO00#Хэллоуин#Halloween#Halloween#Halloween#Halloween#万圣夜#Halloween#Halloween#ハロウィン#핼러윈#",
    "04.11.1612#RUS#R_RUSFLAG#День народного единства#Unity Day#Tag der Einheit des Volkes#Jour de l`unité nationale#Día de la Unidad Popular#民族团结日#Giorno dell`unità nazionale#Den národní jednoty#国民団結の日#국민 통합의 날#",
    "05.11.1605#ENG#R_BONFIRE#Ночь Гая Фокса#Guy Fawkes Night#Guy Fawkes Night#Nuit de Guy Fawkes#Noche de Guy Fawkes#盖伊·福克斯之夜#Notte di Guy Fawkes#Noc Guye Fawkese#ガイ・フォークス・ナイト#가이 포크스의 밤#",
    "09.11.1989#DEU#R_DEUFLAG#День падения Берлинской стены#Fall of the Berlin Wall#Mauerfall#Chute du mur de Berlin#Caída del Muro de Berlín#柏林墙倒塌日#Caduta del muro di Berlino#Pád Berlínské zdi#ベルリンの壁崩壊の日#베를린 장벽 붕괴의 날#",
    "11.11.1918#FRA#R_DOVE000#День перемирия#Armistice Day#Waffenstillstandstag#Armistice de 1918#Día del Armisticio#停战日#Giorno dell`armistizio#Den příměří#休戦記念日#휴전 기념일#",
    "****4.5.11#USA#R_USABLAG#День благодарения#Thanksgiving#Erntedankfest (USA)#Action de grâce#Día de Acción de Gracias#感恩节#Giorno del Ringraziamento#Den díkůvzdání#感謝祭#추수감사절#",
    "30.11.0000#ENG#R_ENGFLAG#День святого Андрея#St Andrew`s Day#Andreastag#Saint-André#Día de San Andrés#圣安德鲁日#Giorno di Sant`Andrea#Den svatého Ondřeje#聖アンドリューの日#성 앤드루의 날#",
    "06.12.1978#ISP#R_ISPFLAG#День Конституции Испании#Constitution Day#Tag der spanischen Verfassung#Jour de la Constitution espagnole#Día de la Constitución#西班牙宪法日#Giorno della Costituzione spagnola#Den španělské ústavy#スペイン憲法記念日#스페인 제헌절#",
    "10.12.1948#ALL#R_DOVE000#День прав человека#Human Rights Day#Tag der Menschenrechte#Journée des droits de l`homme#Día de los Derechos Humanos#人权日#Giornata dei diritti umani#Den lidských práv#人権デー#세계 인권의 날#",
    "12.12.1993#RUS#R_RUSFLAG#День Конституции России#Constitution Day of Russia#Tag der russischen Verfassung#Jour de la Constitution russe#Día de la Constitución de Rusia#俄罗斯宪法日#Giorno della Costituzione russa#Den ruské ústavy#ロシア憲法記念日#러시아 제헌절#",
    "24.12.0000#DEU#R_CANDLE0#Сочельник#Christmas Eve#Heiligabend#Réveillon de Noël#Nochebuena#平安夜#Vigilia di Natale#Štědrý den#クリスマス・イブ#크리스마스 이브#",
    "26.12.0000#ENG#R_ROGDEST#День подарков#Boxing Day#Boxing Day#Boxing Day#Boxing Day#节礼日#Boxing Day#Boxing Day#ボクシング・デー#박싱 데이#",
    "31.12.0000#ALL#R_NEWYEAR#Канун Нового года#New Year`s Eve#Silvester#Saint-Sylvestre#Nochevieja#除夕夜#San Silvestro#Silvestr#大晦日#섣달 그믐#",
    "pasha.p000#PRA#R_PASHA00#Пасха#Easter#Ostern#Pâques#Pascua#复活节#Pasqua#Velikonoce#復活祭#부활절#",
    "pasha.p-07#PRA#R_PRAKRES#Вход Господень в Иерусалим#Palm Sunday#Palmsonntag#Dimanche des Rameaux#Domingo de Ramos#圣枝主日#Domenica delle Palme#Květná neděle#枝の主日#종려 주일#",
    "pasha.p+39#PRA#R_PRAKRES#Вознесение Господне#Ascension#Christi Himmelfahrt#Ascension#Ascensión#耶稣升天节#Ascensione#Nanebevstoupení Páně#主の昇天#주님 승천 대축일#",
    "pasha.p+49#PRA#R_PRAKRES#День Святой Троицы#Trinity Sunday#Pfingsten#Pentecôte#Pentecostés#圣三一主日#Pentecoste#Letnice#聖三者の日#성삼위일체 주일#",
    "07.01.0000#PRA#R_ROGDEST#Рождество Христово#Christmas#Weihnachten#Noël#Navidad#圣诞节#Natale#Vánoce#降誕祭#성탄절#",
    "19.01.0000#PRA#R_CHURCH0#Крещение Господне#Theophany#Theophanie#Théophanie#Teofanía#主显节#Teofania#Zjevení Páně#神現祭#신현 축일#",
    "15.02.0000#PRA#R_CHURCH0#Сретение Господне#Presentation of the Lord#Darstellung des Herrn#Présentation du Seigneur#Presentación del Señor#献主节#Presentazione del Signore#Uvedení Páně do chrámu#主の迎接祭#주님 봉헌 축일#",
    "07.04.0000#PRA#R_CHURCH0#Благовещение Пресвятой Богородицы#Annunciation#Mariä Verkündigung#Annonciation#Anunciación#圣母领报节#Annunciazione#Zvěstování Páně#生神女福音祭#성모 영보 대축일#",
    "22.05.0000#PRA#R_CHURCH0#Перенесение мощей святителя Николая#Translation of the Relics of St Nicholas#Übertragung der Reliquien des hl. Nikolaus#Translation des reliques de saint Nicolas#Traslación de las reliquias de San Nicolás#圣尼古拉圣髑迁移节#Traslazione delle reliquie di San Nicola#Přenesení ostatků svatého Mikuláše#聖ニコライ不朽体遷移祭#성 니콜라스 유해 이전 축일#",
    "07.07.0000#PRA#R_CHURCH0#Рождество Иоанна Предтечи#Nativity of St John the Baptist#Geburt Johannes des Täufers#Nativité de saint Jean-Baptiste#Natividad de San Juan Bautista#施洗约翰诞辰#Natività di San Giovanni Battista#Narození svatého Jana Křtitele#前駆授洗イオアン誕生祭#세례자 요한 탄생 축일#",
    "12.07.0000#PRA#R_CHURCH0#День святых Петра и Павла#Sts Peter and Paul#Peter und Paul#Saints Pierre et Paul#San Pedro y San Pablo#圣伯多禄及圣保禄节#Santi Pietro e Paolo#Svatý Petr a Pavel#聖使徒ペトル・パウェル祭#성 베드로와 바오로 대축일#",
    "19.08.0000#PRA#R_CHURCH0#Преображение Господне#Transfiguration#Verklärung des Herrn#Transfiguration#Transfiguración#主显圣容节#Trasfigurazione#Proměnění Páně#主の変容祭#주님 거룩한 변모 축일#",
    "28.08.0000#PRA#R_CHURCH0#Успение Пресвятой Богородицы#Dormition of the Mother of God#Mariä Entschlafung#Dormition de la Mère de Dieu#Dormición de la Madre de Dios#圣母安息节#Dormizione della Madre di Dio#Zesnutí Bohorodice#生神女就寝祭#성모 안식 축일#",
    "11.09.0000#PRA#R_CHURCH0#Усекновение главы Иоанна Предтечи#Beheading of St John the Baptist#Enthauptung Johannes des Täufers#Décollation de saint Jean-Baptiste#Degollación de San Juan Bautista#施洗约翰被斩首日#Decollazione di San Giovanni Battista#Stětí svatého Jana Křtitele#前駆授洗イオアン斬首祭#세례자 요한 참수 기념일#",
    "21.09.0000#PRA#R_CHURCH0#Рождество Пресвятой Богородицы#Nativity of the Mother of God#Mariä Geburt#Nativité de la Mère de Dieu#Natividad de la Madre de Dios#圣母诞辰#Natività della Madre di Dio#Narození Bohorodice#生神女誕生祭#성모 탄생 축일#",
    "27.09.0000#PRA#R_PRAKRES#Воздвижение Креста Господня#Exaltation of the Holy Cross#Kreuzerhöhung#Exaltation de la Sainte Croix#Exaltación de la Santa Cruz#举荣圣架节#Esaltazione della Santa Croce#Povýšení svatého Kříže#十字架挙栄祭#성 십자가 현양 축일#",
    "14.10.0000#PRA#R_CHURCH0#Покров Пресвятой Богородицы#Protection of the Mother of God#Mariä Schutz und Fürbitte#Protection de la Mère de Dieu#Protección de la Madre de Dios#圣母护佑节#Protezione della Madre di Dio#Ochrana Bohorodice#生神女庇護祭#성모 보호 축일#",
    "04.12.0000#PRA#R_CHURCH0#Введение во храм Пресвятой Богородицы#Presentation of the Mother of God#Mariä Tempelgang#Présentation de la Mère de Dieu au Temple#Presentación de la Madre de Dios#圣母进堂节#Presentazione della Madre di Dio al Tempio#Uvedení Bohorodice do chrámu#生神女進堂祭#성모 봉헌 축일#",
    "19.12.0000#PRA#R_CHURCH0#День святителя Николая Чудотворца#St Nicholas Day#Nikolaustag#Saint-Nicolas#San Nicolás#圣尼古拉节#San Nicola#Svatý Mikuláš#聖ニコライ祭#성 니콜라스 축일#",
    "pasha.k000#KAT#R_PASHA00#Пасха#Easter#Ostern#Pâques#Pascua#复活节#Pasqua#Velikonoce#復活祭#부활절#",
    "pasha.k-02#KAT#R_CANDLE0#Страстная пятница#Good Friday#Karfreitag#Vendredi saint#Viernes Santo#耶稣受难日#Venerdì santo#Velký pátek#聖金曜日#성금요일#",
    "pasha.k+49#KAT#R_DOVE000#Пятидесятница#Pentecost#Pfingsten#Pentecôte#Pentecostés#五旬节#Pentecoste#Letnice#聖霊降臨祭#성령 강림 대축일#",
    "06.01.0000#KAT#R_ROGDEST#Богоявление#Epiphany#Heilige Drei Könige#Épiphanie#Epifanía#主显节#Epifania#Tři králové#公現祭#주님 공현 대축일#",
    "02.02.0000#KAT#R_CANDLE0#Сретение#Candlemas#Mariä Lichtmess#Chandeleur#Candelaria#圣烛节#Candelora#Hromnice#聖燭祭#주님 봉헌 축일#",
    "25.03.0000#KAT#R_CANDLE0#Благовещение#Annunciation#Mariä Verkündigung#Annonciation#Anunciación#圣母领报节#Annunciazione#Zvěstování Páně#神のお告げ#주님 탄생 예고 대축일#",
    "15.08.0000#KAT#R_CANDLE0#Успение Девы Марии#Assumption of Mary#Mariä Himmelfahrt#Assomption#Asunción de María#圣母升天节#Assunzione di Maria#Nanebevzetí Panny Marie#聖母被昇天#성모 승천 대축일#",
    "01.11.0000#KAT#R_CANDLE0#День всех святых#All Saints` Day#Allerheiligen#Toussaint#Día de Todos los Santos#诸圣节#Ognissanti#Všech svatých#諸聖人の日#모든 성인 대축일#",
    "02.11.0000#KAT#R_CANDLE0#День поминовения усопших#All Souls` Day#Allerseelen#Jour des défunts#Día de los Fieles Difuntos#追思已亡节#Commemorazione dei defunti#Památka zesnulých#死者の日#위령의 날#",
    "08.12.0000#KAT#R_CANDLE0#Непорочное зачатие Девы Марии#Immaculate Conception#Mariä Empfängnis#Immaculée Conception#Inmaculada Concepción#圣母无原罪始胎节#Immacolata Concezione#Neposkvrněné početí Panny Marie#無原罪の聖マリアの祭日#원죄 없이 잉태되신 복되신 동정 마리아 대축일#",
    "25.12.0000#KAT#R_ROGDEST#Рождество Христово#Christmas#Weihnachten#Noël#Navidad#圣诞节#Natale#Vánoce#クリスマス#성탄절#",
};

}  // namespace

std::span<const std::string_view> HolidayTable() { return kRecords; }

int HolidayRecordCount() { return static_cast<int>(std::size(kRecords)); }

std::string_view HolidayRecord(int n) {
  if (n < 1 || n > HolidayRecordCount()) return {};
  return kRecords[static_cast<std::size_t>(n - 1)];
}

}  // namespace mt
