CREATE TABLE tabXTOtherSetting (
	sKey varchar(50) NOT NULL PRIMARY KEY,
	sValue ntext NULL,
	dUpdate datetime NULL
)
