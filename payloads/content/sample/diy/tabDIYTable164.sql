CREATE TABLE tabDIYTable164 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F981 nvarchar(50) NULL,
	F982 datetime NULL,
	F983 float NULL,
	F984 int NULL,
	F985 nvarchar(200) NULL
)
