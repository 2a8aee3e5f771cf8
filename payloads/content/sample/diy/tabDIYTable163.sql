CREATE TABLE tabDIYTable163 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F972 varchar(30) NULL,
	F973 nvarchar(100) NULL,
	F974 nvarchar(100) NULL,
	F975 nvarchar(20) NULL,
	F976 float NULL,
	F977 float NULL,
	F978 float NULL,
	F979 float NULL,
	F980 datetime NULL
)
