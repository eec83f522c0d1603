-- The reference database as the program ships it: empty registers, the classifier tables
-- (rows loaded from ../classifiers as Reference.classifiers lists) and the help tables.
-- Declared types are those the dataset layer maps: VARCHAR(n), MEMO, INTEGER, SMALLINT,
-- BYTE, DOUBLE, DATETIME, BIT; a counter is INTEGER PRIMARY KEY AUTOINCREMENT.

-- Registers

CREATE TABLE Emitent (
    em_edrpou VARCHAR(10) NOT NULL PRIMARY KEY,
    em_name VARCHAR(255),
    em_paper_type SMALLINT DEFAULT 0
);

-- Always one row: the issuer and report kind chosen last. The commands update it in place;
-- the empty code joins no issuer, so the first start shows the first kind and issuer.
CREATE TABLE LastOpened (
    em_edrpou VARCHAR(10),
    r_type SMALLINT
);
INSERT INTO LastOpened (em_edrpou, r_type) VALUES ('', 1);

CREATE TABLE Report (
    r_id INTEGER PRIMARY KEY AUTOINCREMENT,
    r_edrpou VARCHAR(10),
    r_type SMALLINT,
    r_zvit_god SMALLINT,
    r_zvit_kv SMALLINT,
    r_dat_pod DATETIME,
    r_o_type VARCHAR(10),
    r_update_datetime DATETIME,
    r_path VARCHAR(255),
    ext_id INTEGER
);

CREATE TABLE EDocs (
    ed_id INTEGER PRIMARY KEY AUTOINCREMENT,
    ed_edrpou VARCHAR(10),
    ed_regnum VARCHAR(20),
    ed_regdate DATETIME,
    ed_description VARCHAR(255)
);

-- Auditor notices. A notice's id is given by the program (the largest id + 1), so it is
-- no counter.
CREATE TABLE PIE (
    id INTEGER,
    D_EDRPOU VARCHAR(10),
    D_NAME VARCHAR(255),
    REGDATE DATETIME,
    REGNUM VARCHAR(50),
    STD DATETIME,
    SUB_TITLE VARCHAR(255),
    SUB_BRIEF VARCHAR(255),
    SUB_LEID VARCHAR(10),
    SUB_SEID VARCHAR(10),
    AUD_ORDER SMALLINT,
    AUD_FORM BYTE,
    AUD_NAME VARCHAR(255),
    AUD_NUM VARCHAR(20),
    AUD_NUMS MEMO,
    AUD_EID VARCHAR(10),
    AUD_YEARS DOUBLE,
    AUD_DENY BYTE,
    PRIM MEMO,
    podp_pos VARCHAR(255),
    podp_name VARCHAR(255),
    AUD_PARTNER VARCHAR(255),
    DES_DATE DATETIME,
    DES_NUM VARCHAR(50),
    AUD_DAT DATETIME,
    AUD_NUMP VARCHAR(20),
    S_ZVIT DATETIME,
    F_ZVIT DATETIME,
    AUD_SPAUD VARCHAR(255),
    AUD_SPKL SMALLINT,
    DESS_DATE DATETIME,
    DESS_NUM VARCHAR(50),
    O_FIN VARCHAR(10),
    K_FIN VARCHAR(10),
    EM_TYPE VARCHAR(10),
    CL_TYPE VARCHAR(10),
    DU_TYPE VARCHAR(10),
    KUA_TYPE VARCHAR(10),
    KIF_TYPE VARCHAR(10),
    SCD_TYPE VARCHAR(10),
    IC_TYPE VARCHAR(10),
    ANPF_TYPE VARCHAR(10),
    FON_TYPE VARCHAR(10),
    TB_TYPE VARCHAR(10),
    ORG_TYPE VARCHAR(10),
    FIN_NAME VARCHAR(255),
    FIN_NUMP VARCHAR(20),
    PIE_TYPE BYTE,
    OZN_FIN VARCHAR(10)
);

-- The legal persons of a notice, and the buffer that the notice window edits them in.
CREATE TABLE PIE_DP (
    pie_id INTEGER,
    dp_id VARCHAR(10),
    dp_name VARCHAR(255),
    OZN_FOND BYTE,
    SUB_BRIEF VARCHAR(255),
    SUB_SEID VARCHAR(10)
);

CREATE TABLE PIE_DP_t (
    dp_id_id INTEGER PRIMARY KEY AUTOINCREMENT,
    pie_id INTEGER,
    dp_id VARCHAR(10),
    dp_name VARCHAR(255),
    OZN_FOND BYTE,
    SUB_BRIEF VARCHAR(255),
    SUB_SEID VARCHAR(10)
);

CREATE TABLE PIE_AUD (
    id INTEGER,
    AUD_FORM BYTE,
    AUD_NAME VARCHAR(255),
    AUD_NUM VARCHAR(20),
    AUD_DAT DATETIME,
    AUD_NUMS MEMO,
    AUD_EID VARCHAR(10),
    AUD_YEARS DOUBLE,
    AUD_DENY BYTE,
    PRIM MEMO,
    AUD_PARTNER VARCHAR(255),
    AUD_NUMP VARCHAR(20),
    S_ZVIT DATETIME,
    F_ZVIT DATETIME,
    AUD_SPAUD VARCHAR(255),
    AUD_SPKL SMALLINT,
    FIN_NAME VARCHAR(255),
    FIN_NUMP VARCHAR(20),
    pie_id INTEGER
);

-- Contents items of the older annual report, per issuer kind. A caption may be longer than 255
-- characters.
CREATE TABLE a_FormList (
    e_type SMALLINT,
    form_num SMALLINT,
    form_caption MEMO,
    form_notprivat VARCHAR(1),
    form_disabled VARCHAR(1),
    zmist_field VARCHAR(10)
);

-- Contents items of the older annual reports (report years before 2010), by kind (e_type): 0 a
-- securities issuer, 1 a local-loan-bond issuer; form_num is the item's place in the contents.
-- form_notprivat '1': not required of an issuer with a private placement only (the contacts of the
-- corporate secretary and the rating agency, the service providers, the business description and
-- the corporate governance). form_disabled '1' only for the group headings 7, 14, 21 and 34, which
-- have no window; the placement and statement-type items are enabled by the contents building.
-- zmist_field, the item's flag in Zmist, ships empty: each flag is stated by the section's own
-- record (the statements items' by the older contents), and the program fills the column in the
-- user's working copy from there when it starts. The title page and the headings have no flag; the
-- local-loan-bond kind has no contents table.
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 0, 'Титульний аркуш', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 1, '1. Основні відомості про емітента', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 2, '2. Інформація про одержані ліцензії (дозволи) на окремі види діяльності', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 3, '3. Відомості щодо участі емітента в створенні юридичних осіб', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 4, '4. Інформація щодо посади корпоративного секретаря', '1', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 5, '5. Інформація про рейтингове агентство', '1', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 6, '6. Інформація про засновників та/або учасників емітента та кількість і вартість акцій (розміру часток, паїв)', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 7, '7. Інформація про посадових осіб  емітента:', '0', '1', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 8, '1) інформація щодо освіти та стажу роботи посадових осіб емітента', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 9, '2) інформація про володіння посадовими особами емітента акціями емітента', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 10, '8. Інформація про власників пакетів, яким належить 10 і більше відсотків акцій емітента (для акціонерних товариств, крім публічних) / Інформація про власників пакетів, яким належить 5 і більше відсотків акцій емітента (для публічних акціонерних товариств)', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 11, '9. Інформація про загальні збори акціонерів', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 12, '10. Інформація про дивіденди', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 13, '11. Інформація про юридичних осіб, послугами яких користується емітент', '1', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 14, '12. Відомості про цінні папери емітента:', '0', '1', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 15, '1) інформація про випуски акцій емітента', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 16, '2) інформація про облігації емітента', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 17, '3) інформація про інші цінні папери, випущені емітентом', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 18, '4) інформація про похідні цінні папери', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 19, '5) інформація про викуп (продаж раніше викуплених товариством акцій) власних акцій протягом звітного періоду', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 20, '13. Опис бізнесу', '1', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 21, '14. Інформація про господарську та фінансову діяльність емітента:', '0', '1', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 22, '1) інформація про основні засоби емітента (за залишковою вартістю)', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 23, '2) інформація щодо вартості чистих активів емітента', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 24, '3) інформація про зобов''язання емітента', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 25, '4) інформація про обсяги виробництва та реалізації основних видів продукції', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 26, '5) інформація про собівартість реалізованої продукції', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 27, '6) інформація про прийняття рішення про попереднє надання згоди на вчинення значних правочинів', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 28, '7) інформація про прийняття рішення про надання згоди на вчинення значних правочинів', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 29, '8) інформація про прийняття рішення про надання згоди на вчинення правочинів, щодо вчинення яких є заінтересованість', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 30, '15. Інформація про забезпечення випуску боргових цінних паперів', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 31, '16. Відомості щодо особливої інформації та інформації про іпотечні цінні папери, що виникала протягом звітного періоду', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 32, '17. Інформація про стан корпоративного управління', '1', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 33, '18. Інформація про випуски іпотечних облігацій', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 34, '19. Інформація про склад, структуру і розмір іпотечного покриття:', '0', '1', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 35, '1) інформація про розмір іпотечного покриття та його співвідношення з розміром (сумою) зобов''язань за іпотечними облігаціями з цим іпотечним покриттям', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 36, '2) інформація щодо співвідношення розміру іпотечного покриття з розміром (сумою) зобов''язань за іпотечними облігаціями з цим іпотечним покриттям на кожну дату після змін іпотечних активів у складі іпотечного покриття, які відбулися протягом звітного періоду', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 37, '3) інформація про заміни іпотечних активів у складі іпотечного покриття або включення нових іпотечних активів до складу іпотечного покриття', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 38, '4) відомості про структуру іпотечного покриття іпотечних облігацій за видами іпотечних активів та інших активів на кінець звітного періоду', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 39, '5) відомості щодо підстав виникнення у емітента іпотечних облігацій прав на іпотечні активи, які складають іпотечне покриття за станом на кінець звітного року', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 40, '20. Інформація про наявність прострочених боржником строків сплати чергових платежів за кредитними договорами (договорами позики), права вимоги за якими забезпечено іпотеками, які включено до складу іпотечного покриття', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 41, '21. Інформація про випуски іпотечних сертифікатів', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 42, '22. Інформація щодо реєстру іпотечних активів', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 43, '23. Основні відомості про ФОН', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 44, '24. Інформація про випуски сертифікатів ФОН', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 45, '25. Інформація про осіб, що володіють сертифікатами ФОН', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 46, '26. Розрахунок вартості чистих активів ФОН', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 47, '27. Правила ФОН', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 48, '28. Відомості про аудиторський висновок (звіт)', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 49, '29. Текст аудиторського висновку (звіту)', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 50, '30. Річна фінансова звітність', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 51, '31. Річна фінансова звітність, складена відповідно до Міжнародних стандартів бухгалтерського обліку (у разі наявності)', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 52, '32. Річна фінансова звітність поручителя (страховика/гаранта), що здійснює забезпечення випуску боргових цінних паперів (за кожним суб''єктом забезпечення окремо)', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (0, 53, '33. Звіт про стан об''єкта нерухомості (у разі емісії цільових облігацій підприємств, виконання зобов''язань за якими здійснюється шляхом передачі об''єкта (частини об''єкта) житлового будівництва)', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (1, 0, 'Титульний аркуш', '0', '0', NULL);
INSERT INTO a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, zmist_field) VALUES (1, 1, 'Інформація щодо облігацій місцевих позик', '0', '0', NULL);

-- Kinds of special information; tab_name is the kind's table in Osoblyva.mdb, in lower case.
CREATE TABLE o_osoblyva (
    kd VARCHAR(10),
    nu VARCHAR(255),
    tab_name VARCHAR(50)
);

-- Help texts: quarterly sections, annual sections, older annual sections, current annual edition.
CREATE TABLE q_help (kd INTEGER, nu VARCHAR(255), punkt VARCHAR(255), help MEMO);
CREATE TABLE help (kd INTEGER, nu VARCHAR(255), punkt VARCHAR(255), help MEMO);
CREATE TABLE a_help (kd INTEGER, nu VARCHAR(255), punkt VARCHAR(255), help MEMO);
CREATE TABLE a_help781 (kd INTEGER, nu VARCHAR(255), punkt VARCHAR(255), help MEMO);

-- Classifiers: code kd, name nu. The code widths are those of the fields that keep the codes.

-- Regions: KATOTTG codes (UA and 17 digits) and the older five-digit KOATUU codes.
CREATE TABLE a_obl_katottg (kd VARCHAR(19), nu VARCHAR(255));
CREATE TABLE a_obl (kd VARCHAR(5), nu VARCHAR(255));
-- Legal forms (KOPFG).
CREATE TABLE opf (kd VARCHAR(3), nu VARCHAR(255));
CREATE TABLE total_opf (kd VARCHAR(3), nu VARCHAR(255));
CREATE TABLE a_opf (kd VARCHAR(3), nu VARCHAR(255));
-- Countries by ISO 3166 numeric code.
CREATE TABLE total_country (kd VARCHAR(3), nu VARCHAR(255));
-- Securities: types, kinds, forms of existence and issue.
CREATE TABLE total_typ_cp (kd VARCHAR(8), nu VARCHAR(255));
CREATE TABLE total_vyd_cp (kd VARCHAR(4), nu VARCHAR(255));
CREATE TABLE total_form_cp_1160 (kd VARCHAR(8), nu VARCHAR(255));
CREATE TABLE total_form_cp (kd VARCHAR(8), nu VARCHAR(255));
-- The securities types of the 2009 reports: their kinds are chosen by the row's place (id), the
-- mortgage bonds' and certificates' among them.
CREATE TABLE a_typ_cp (kd VARCHAR(8), nu VARCHAR(255), id INTEGER);
CREATE TABLE a_typ_cp1598 (kd VARCHAR(8), nu VARCHAR(255));
CREATE TABLE a_fisn_cp (kd VARCHAR(8), nu VARCHAR(255));
CREATE TABLE a_fvyp_cp (kd VARCHAR(8), nu VARCHAR(255));
-- Kinds of economic activity (KVED), the older edition with two dots and KVED 2010.
CREATE TABLE kved (kd VARCHAR(10), nu VARCHAR(255));
CREATE TABLE kved2010 (kd VARCHAR(10), nu VARCHAR(255));
-- Kinds of disclosed information.
CREATE TABLE total_osoblyva (kd VARCHAR(10), nu VARCHAR(255));
