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

-- Contents items of the older annual report, per issuer kind.
CREATE TABLE a_FormList (
    e_type SMALLINT,
    form_num SMALLINT,
    form_caption VARCHAR(255),
    form_notprivat VARCHAR(1),
    form_disabled VARCHAR(1),
    zmist_field VARCHAR(10)
);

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
CREATE TABLE a_typ_cp (kd VARCHAR(8), nu VARCHAR(255));
CREATE TABLE a_typ_cp1598 (kd VARCHAR(8), nu VARCHAR(255));
CREATE TABLE a_fisn_cp (kd VARCHAR(8), nu VARCHAR(255));
CREATE TABLE a_fvyp_cp (kd VARCHAR(8), nu VARCHAR(255));
-- Kinds of economic activity (KVED), the older edition with two dots and KVED 2010.
CREATE TABLE kved (kd VARCHAR(10), nu VARCHAR(255));
CREATE TABLE kved2010 (kd VARCHAR(10), nu VARCHAR(255));
-- Kinds of disclosed information.
CREATE TABLE total_osoblyva (kd VARCHAR(10), nu VARCHAR(255));
