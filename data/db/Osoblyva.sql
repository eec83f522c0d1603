-- The special-information database as the program ships it: empty, at the structure that
-- the start-up upgrade brings a user's database to, so that the upgrade changes nothing here.
-- Every table has the issuer code and the date of the action; a kind's own columns are
-- listed where the program names them, the import fills whichever of them a notice carries.

-- Title of a notice; tab_name is the table of its kind, so that a replaced notice takes its own.
CREATE TABLE titul_o (
    e_edrpou VARCHAR(10),
    dat_pod DATETIME,
    regdate DATETIME,
    regnum VARCHAR(50),
    adr_www VARCHAR(254),
    e_obl VARCHAR(19),
    arm_name VARCHAR(255),
    arm_edrpou VARCHAR(12),
    arm_cont VARCHAR(3),
    arm_licnum VARCHAR(20),
    apa_name VARCHAR(255),
    apa_edrpou VARCHAR(12),
    apa_cont VARCHAR(3),
    apa_licnum VARCHAR(20),
    tab_name VARCHAR(20)
);

-- One table per kind of special information, named as the kind.
CREATE TABLE zv_sip (e_edrpou VARCHAR(10), dat_pod DATETIME);
CREATE TABLE zmen_sk (e_edrpou VARCHAR(10), dat_pod DATETIME);
CREATE TABLE zm_pre (e_edrpou VARCHAR(10), dat_pod DATETIME);
CREATE TABLE zlyttya (e_edrpou VARCHAR(10), dat_pod DATETIME);
CREATE TABLE zam_uip (e_edrpou VARCHAR(10), dat_pod DATETIME);
CREATE TABLE zam_rip (e_edrpou VARCHAR(10), dat_pod DATETIME, vyd_io VARCHAR(8));
CREATE TABLE zam_ofu (e_edrpou VARCHAR(10), dat_pod DATETIME);
CREATE TABLE vikup_o (e_edrpou VARCHAR(10), dat_pod DATETIME);
CREATE TABLE ufon_sud (e_edrpou VARCHAR(10), dat_pod DATETIME);
CREATE TABLE ufon_pr (e_edrpou VARCHAR(10), dat_pod DATETIME, sub_pryp VARCHAR(2));
CREATE TABLE trans_ia (e_edrpou VARCHAR(10), dat_pod DATETIME, vyd_is VARCHAR(8));
CREATE TABLE sanacia (e_edrpou VARCHAR(10), dat_pod DATETIME, dat_uhs DATETIME);
CREATE TABLE rozm_cp (e_edrpou VARCHAR(10), dat_pod DATETIME, vyd_cp VARCHAR(4));
CREATE TABLE pryz_dog (e_edrpou VARCHAR(10), dat_pod DATETIME);
CREATE TABLE pryp_fon (e_edrpou VARCHAR(10), dat_pod DATETIME);
CREATE TABLE pog_io (e_edrpou VARCHAR(10), dat_pod DATETIME);
CREATE TABLE person_o (e_edrpou VARCHAR(10), dat_pod DATETIME, posada VARCHAR(254), rozm_pa DOUBLE);
CREATE TABLE list_cp (e_edrpou VARCHAR(10), dat_pod DATETIME, vyd_cp VARCHAR(4), typ_cp VARCHAR(8), isin VARCHAR(12));
CREATE TABLE likv_voe (e_edrpou VARCHAR(10), dat_pod DATETIME);
CREATE TABLE likv_sud (e_edrpou VARCHAR(10), dat_pod DATETIME);
CREATE TABLE konv_is (e_edrpou VARCHAR(10), dat_pod DATETIME, vyd_scp VARCHAR(8), typ_ncp VARCHAR(8), vyd_ncp VARCHAR(4));
CREATE TABLE filia (e_edrpou VARCHAR(10), dat_pod DATETIME);
CREATE TABLE bankr_o (e_edrpou VARCHAR(10), dat_pod DATETIME);

CREATE TABLE vlasn_tpr (
    e_edrpou VARCHAR(10), dat_pod DATETIME, nzp INTEGER, dat_zmin DATETIME, dat_pov DATETIME,
    em_name VARCHAR(255), kod_pers VARCHAR(20), chast_do DOUBLE, chast_po DOUBLE, zmist MEMO,
    id INTEGER PRIMARY KEY AUTOINCREMENT, pov_typ BYTE
);
CREATE TABLE deal_ba (
    id INTEGER PRIMARY KEY AUTOINCREMENT, e_edrpou VARCHAR(10), dat_pod DATETIME, decdt DATETIME,
    [value] DOUBLE, assets DOUBLE, weight DOUBLE, zmist MEMO
);
CREATE TABLE deal_bc (
    id INTEGER PRIMARY KEY AUTOINCREMENT, e_edrpou VARCHAR(10), dat_pod DATETIME, decdt DATETIME,
    [value] DOUBLE, assets DOUBLE, weight DOUBLE, zmist MEMO, docurl VARCHAR(255)
);
CREATE TABLE deal_wi (
    id INTEGER PRIMARY KEY AUTOINCREMENT, e_edrpou VARCHAR(10), dat_pod DATETIME, decdt DATETIME,
    [value] DOUBLE, assets DOUBLE, weight DOUBLE, zmist MEMO, ent_typ VARCHAR(2),
    ent_name VARCHAR(255), int_typ VARCHAR(2), iafl_typ VARCHAR(2), iafl_with VARCHAR(255),
    docurl VARCHAR(255)
);
CREATE TABLE dmgsproc (
    id INTEGER PRIMARY KEY AUTOINCREMENT, e_edrpou VARCHAR(10), dat_pod DATETIME, eventdt DATETIME,
    casenum VARCHAR(100), decdt DATETIME, claimnam VARCHAR(254), zmist MEMO
);
CREATE TABLE debtguar (
    id INTEGER PRIMARY KEY AUTOINCREMENT, e_edrpou VARCHAR(10), dat_pod DATETIME, issregdt DATETIME,
    issregnu VARCHAR(100), issvol DOUBLE, guartype VARCHAR(1), old_endd DATETIME,
    old_name VARCHAR(254), old_edrp VARCHAR(12), old_addr VARCHAR(254), new_dt DATETIME,
    new_name VARCHAR(254), new_edrp VARCHAR(12), new_addr VARCHAR(254), zmist MEMO
);
CREATE TABLE divpaydc (
    id INTEGER PRIMARY KEY AUTOINCREMENT, e_edrpou VARCHAR(10), dat_pod DATETIME, eventdt DATETIME,
    divvol DOUBLE, paystd DATETIME, payfid DATETIME, payway VARCHAR(1), zmist MEMO, divpersh DOUBLE
);
CREATE TABLE jsctyp_o (
    id INTEGER PRIMARY KEY AUTOINCREMENT, e_edrpou VARCHAR(10), dat_pod DATETIME, typ_dat VARCHAR(10),
    doc_date DATETIME, doc_unit VARCHAR(255), name_old VARCHAR(255), name_new VARCHAR(255),
    zmist MEMO
);
CREATE TABLE vlasn (
    e_edrpou VARCHAR(10), dat_pod DATETIME, nzp INTEGER, dat_pov DATETIME, pov_typ BYTE,
    em_name VARCHAR(255), kod_pers VARCHAR(20), chast_do DOUBLE, chast_po DOUBLE, zmist MEMO,
    id INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE TABLE holdagr (id INTEGER PRIMARY KEY AUTOINCREMENT, e_edrpou VARCHAR(10), dat_pod DATETIME, zmist MEMO);
CREATE TABLE chartch (id INTEGER PRIMARY KEY AUTOINCREMENT, e_edrpou VARCHAR(10), dat_pod DATETIME, zmist MEMO);
CREATE TABLE chartbo (id INTEGER PRIMARY KEY AUTOINCREMENT, e_edrpou VARCHAR(10), dat_pod DATETIME, zmist MEMO);
CREATE TABLE vykupos (
    id INTEGER PRIMARY KEY AUTOINCREMENT, e_edrpou VARCHAR(10), dat_pod DATETIME, dt_zar DATETIME,
    action VARCHAR(1), kilk_ak DOUBLE, faceval DOUBLE, dt_ak DATETIME, ns_ak VARCHAR(20),
    org_ak VARCHAR(254), isin VARCHAR(12), ch_st_ak DOUBLE, zmist MEMO
);
CREATE TABLE fundch (
    id INTEGER PRIMARY KEY AUTOINCREMENT, e_edrpou VARCHAR(10), dat_pod DATETIME, dat_gos DATETIME,
    statut_pr DOUBLE, statut_d DOUBLE, statut_cr DOUBLE, statut_dw VARCHAR(255), vtsh_qty DOUBLE,
    vtsh_pct DOUBLE, zmist MEMO
);
CREATE TABLE holdch (
    id INTEGER PRIMARY KEY AUTOINCREMENT, e_edrpou VARCHAR(10), dat_pod DATETIME, nn INTEGER,
    reason VARCHAR(1), ctl_name VARCHAR(255), ctl_idcd VARCHAR(255), ctl_addr VARCHAR(255),
    chdate DATETIME, vsh_pct DOUBLE, vrt_pct DOUBLE, vfi_pct DOUBLE, vrt_all DOUBLE, vallsh DOUBLE,
    vsh_pct_p DOUBLE, vrt_pct_p DOUBLE, vfi_pct_p DOUBLE, vrt_all_p DOUBLE, vallsh_p DOUBLE,
    vsh_typ VARCHAR(255), vsh_isin VARCHAR(12), vsh_bsdt VARCHAR(1), vsh_owtyp VARCHAR(1),
    vsh_qty DOUBLE, vrt_typ VARCHAR(255), vrt_isin VARCHAR(12), vrt_bsdt VARCHAR(1),
    vrt_owtyp VARCHAR(1), vrt_qty DOUBLE, vop_typ VARCHAR(255), vop_exp DATETIME,
    vop_bsdt VARCHAR(1), vop_owtyp VARCHAR(1), vop_qty DOUBLE, vop_pct DOUBLE,
    vri_typ VARCHAR(255), vri_exp DATETIME, vri_bas VARCHAR(1), vri_bsdt VARCHAR(1),
    vri_owtyp VARCHAR(1), vri_stl VARCHAR(1), vri_qty DOUBLE, vri_pct DOUBLE,
    pxy_name VARCHAR(255), pxy_idcd VARCHAR(255), pxy_vqty DOUBLE, pxy_vpct DOUBLE,
    pxy_ends DATETIME, opys MEMO, vro_pct DOUBLE, vro_pct_p DOUBLE
);
CREATE TABLE website (
    id INTEGER PRIMARY KEY AUTOINCREMENT, e_edrpou VARCHAR(10), dat_pod DATETIME,
    ws_old VARCHAR(255), eventdt DATETIME, ws_new VARCHAR(255), zmist MEMO
);
CREATE TABLE brdfeerp (
    id INTEGER PRIMARY KEY AUTOINCREMENT, e_edrpou VARCHAR(10), dat_pod DATETIME,
    org_name VARCHAR(100), eventdt DATETIME, zvit MEMO, discl_apa VARCHAR(1), discl_ws VARCHAR(1),
    zmist MEMO
);

-- Control holders of a holdch row (holdch_id is its id), and the window's buffer of them.
CREATE TABLE holdchctl (
    id INTEGER PRIMARY KEY AUTOINCREMENT, holdch_nn INTEGER, holdch_id INTEGER,
    ctl_name VARCHAR(255), ctl_idcd VARCHAR(255), vsh_pct DOUBLE, vrt_pct DOUBLE, vfi_pct DOUBLE,
    vrt_all DOUBLE
);
CREATE TABLE holdchctl_t (
    id INTEGER PRIMARY KEY AUTOINCREMENT, holdch_nn INTEGER, holdch_id INTEGER,
    ctl_name VARCHAR(255), ctl_idcd VARCHAR(255), vsh_pct DOUBLE, vrt_pct DOUBLE, vfi_pct DOUBLE,
    vrt_all DOUBLE
);

-- Tables of earlier kinds that the upgrade still adjusts.
CREATE TABLE kredit_o (e_edrpou VARCHAR(10), dat_pod DATETIME, vd_kred VARCHAR(2), dt_od DATETIME);
CREATE TABLE pozyka (e_edrpou VARCHAR(10), dat_pod DATETIME);
